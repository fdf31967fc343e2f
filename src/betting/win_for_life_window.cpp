// Form63, "WIN FOR LIFE ": on the left the generator of ten numbers of 1..20
// within the limits of eleven number groups, 50000 attempts at most and a
// reseed before each; on the right the chart that draws 5000 balls from a
// bag of weighted numbers.

#include <algorithm>
#include <array>
#include <string>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/win_for_life.h"
#include "common/generate_and_test.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace win_for_life;

namespace plain = forms::plain;
constexpr forms::Colour kLightOrange = 0x0080C0FF;
constexpr forms::Colour kCyan = 0x00FFFFC0;
constexpr forms::Colour kYellow = 0x0080FFFF;

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Indexed by filter number, so the order must follow inGroup(); readLimits() also puts these names
// into its refusal messages.
constexpr std::array<const char*, kFilters> kGroupNames = {"1 - 10",  "11 - 20", "1 - 5",   "6 - 10",
                                                           "11 - 15", "16 - 20", "div. 2",  "div. 3",
                                                           "div. 4",  "div. 5",  "div. 6"};
// The tops leave a wider gap after filters 1 and 5, where panelOf() changes panel, so that each
// row falls inside its own Shape1 rectangle.
constexpr std::array<double, kFilters> kRowTops = {960, 1320, 2160, 2520, 2880, 3240, 4080, 4440, 4800, 5160, 5520};

// Both halves of the window work the same way: a press hides the old refusal message, reads its
// boxes, and changes the results on show only when every box is valid. The left half runs in
// generate(), the right one in simulateWeightedDraws(); they use separate controls but draw from
// the same random source of the run.
class Form63 final : public forms::Form {
 public:
  explicit Form63(forms::Run& run) : Form(run, "Form63") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("WIN FOR LIFE ").client(14010, 6780).position(105, 360).back(plain::Orange);
    // The panels are listed first: they lie beneath what is drawn on them.
    d.shape("Shape2").rect(120, 120, 6615, 6015).back(kLightOrange).opaque();
    // The Shape1 index is the panel number that panelOf() returns, because generate() paints
    // Shape1(p) for panel p.
    d.shape("Shape1", 0).rect(360, 840, 2895, 855).back(plain::LightGreen).opaque();
    d.shape("Shape1", 1).rect(360, 2040, 2895, 1575).back(plain::LightGreen).opaque();
    d.shape("Shape1", 2).rect(360, 3960, 2895, 1935).back(plain::LightGreen).opaque();
    d.shape("Shape3").rect(7920, 120, 5895, 6015).back(kLightOrange).opaque();

    const forms::Font bold = forms::font("MS Sans Serif", 9.75, true);
    d.label("Label1").rect(360, 360, 2895, 255).caption("Gruppi di numeri").back(kLightOrange).centred().font(bold);
    const std::array<double, 3> headingTops = {600, 1800, 3720};
    for (int h = 0; h < 3; ++h) {
      d.label("Label3", 2 * h).rect(1920, headingTops[at(h)], 495, 255).caption("min.").back(kLightOrange)
          .centred().font(bold);
      d.label("Label3", 2 * h + 1).rect(2520, headingTops[at(h)], 495, 255).caption("max").back(kLightOrange)
          .centred().font(bold);
    }
    const Limits limits = designLimits();
    for (int k = 0; k < kFilters; ++k) {
      const double top = kRowTops[at(k)];
      d.label("Label2", k).rect(480, top, 975, 255).caption(kGroupNames[at(k)]).back(plain::Orange).centred()
          .font(bold);
      // Text1 interleaves the limits: the minimum of filter k is box 2k and its maximum box 2k +
      // 1, so filter 3 uses boxes 6 and 7. readLimits() relies on the same numbering.
      d.textBox("Text1", 2 * k).rect(1920, top, 495, 285).text(forms::formatInt(limits.min[at(k)])).centred()
          .font(bold);
      d.textBox("Text1", 2 * k + 1).rect(2520, top, 495, 285).text(forms::formatInt(limits.max[at(k)])).centred()
          .font(bold);
    }
    d.button("Command1").rect(3480, 3120, 2895, 615).caption("Premi qui per vedere i numeri da giocare")
        .font("MS Sans Serif", 12).onClickDo([this] { generate(); });
    // Two rows of five, with i % 5 as the column: label 7 sits at 3480 + 600 x 2 = 4680 in the
    // lower row.
    for (int i = 0; i < kNumbers; ++i)
      d.label("Label4", i).rect(3480 + 600 * (i % 5), i < 5 ? 1920 : 2520, 495, 495).back(kLightOrange).border()
          .centred().font("MS Sans Serif", 18, true);
    d.label("Label5").rect(6840, 120, 975, 255).colours(forms::sys::HighlightText, 0x00004080).border().centred();
    d.button("Command2").rect(3480, 5520, 2895, 375).caption("Istruzioni").font("MS Sans Serif", 12)
        .onClickDo([this] { common::openOver(*this, "Form65"); });
    d.button("Command3").rect(6840, 5400, 975, 735).caption("Torna al menu").font("MS Sans Serif", 12)
        .onClickDo([this] { common::replace(*this, "Form61"); });
    d.label("Label24").rect(120, 6360, 13695, 375)
        .caption("Programma offerto da Cartoleria Il Quadrifoglio - Via Roma 12, Tarmisa - Tel. 0123 456789")
        .colours(0x00800000, plain::Orange).centred().font("Arial Rounded MT Bold", 9.75, true);

    // Why a press of the generator was refused.
    d.label("Label8").rect(3480, 4680, 2895, 735).colours(plain::White, plain::Red).centred().font(bold).hidden();

    chart(d);
  }

 private:
  void chart(forms::Design& d) {
    d.label("Label7", 0).rect(8520, 240, 4815, 375).caption("GRAFICO STATISTICO-PROBABILISTICO").back(kLightOrange)
        .centred().font("MS Sans Serif", 9.75, true);
    for (int i = 1; i <= kRange; ++i) {
      const double top = 600 + 240 * (i - 1);
      const bool odd = i % 2 == 1;
      // Text2 is indexed by the number itself; the box with index 0, added after the loop, is not
      // read as a weight.
      d.textBox("Text2", i).rect(8040, top, 375, 285).text("100");
      // Label7 has three uses, told apart by index: 0 is the heading, 1 to 20 are the bars that
      // START stretches, and 21 to 40 are the fixed number labels. Number 5 thus has its bar at 5
      // and its label at 25.
      d.label("Label7", i + 20).rect(8400, top, 255, 255).caption(std::to_string(i)).back(odd ? kCyan : kYellow)
          .border().centred();
      d.label("Label7", i).rect(8640, top, 255, 255).back(odd ? kYellow : kCyan).border().centred();
    }
    d.textBox("Text2", 0).rect(13320, 240, 375, 285).back(kLightOrange);
    d.button("Command5").rect(8040, 5520, 3615, 495).caption("START").font("MS Sans Serif", 12, true)
        .onClickDo([this] { simulateWeightedDraws(); });
    d.button("Command4").rect(11880, 5640, 1815, 375).caption("Istruzioni").font("MS Sans Serif", 12)
        .onClickDo([this] { common::openOver(*this, "Form64"); });
    // Why a START was refused: in the chart, right of where the bars of an
    // even bag end, over them while it shows.
    d.label("Label9").rect(10920, 4440, 2775, 855).colours(plain::White, plain::Red).centred()
        .font("MS Sans Serif", 9.75, true).hidden();
  }

  // Fills l in filter order and stops at the first box refused, so after false l is only partly
  // filled and must not be used.
  bool readLimits(Limits& l) {
    for (int k = 0; k < kFilters; ++k) {
      const std::string group = std::string("Gruppo ") + kGroupNames[at(k)];
      if (!refusal.readWhole(Text1(2 * k), l.min[at(k)], group + ", min.") ||
          !refusal.readWhole(Text1(2 * k + 1), l.max[at(k)], group + ", max"))
        return false;
    }
    return true;
  }

  void generate() {
    refusal.hide();
    Limits limits;
    if (!readLimits(limits)) return;

    // The old result is cleared only after the limits have been read, so a refused press leaves
    // the previous numbers and panel colours on show.
    for (int i = 0; i < kNumbers; ++i) Label4(i).setCaption("");
    for (int p = 0; p < kPanels; ++p) Shape1(p).setBackColor(plain::LightGreen);
    Label5->setCaption("");

    common::SearchSettings s;
    s.budget = kBudget;
    s.test = common::BudgetTest::Equal;
    s.reseed = common::Reseed::EveryAttempt;
    s.bar = {&*Label5, 255, 0.0984, common::BarWrite::BeforeStep, false, true};
    s.counters = kPanels;
    Play play{};
    // An attempt returns kUncounted for a draw with a repeat, since no panel refused it, or else
    // the number of the refusing panel or kPass. play is declared outside the lambda so that the
    // numbers that passed are still there when the search returns.
    const auto outcome = common::runSearch(run(), s, [&] {
      const auto drawn = drawPlay(run().random());
      if (!drawn) return common::kUncounted;
      play = *drawn;
      // The group counts do not depend on order; sorting is what makes the labels show the numbers
      // ascending.
      std::sort(play.begin(), play.end());
      return firstRefusingPanel(play, limits);
    });
    if (outcome.found) {
      for (int i = 0; i < kNumbers; ++i) Label4(i).setCaption(forms::formatInt(play[at(i)]));
      return;
    }
    // std::copy does not check its destination, so rejects must hold no more than kPanels entries,
    // the number asked for in s.counters.
    std::array<long long, kPanels> counters{};
    std::copy(outcome.rejects.begin(), outcome.rejects.end(), counters.begin());
    // On a tie no panel turns red, and nothing else is shown.
    if (const auto most = mostRefusing(counters)) Shape1(*most).setBackColor(plain::Red);
  }

  void simulateWeightedDraws() {
    chartRefusal.hide();
    std::array<Weight, kRange + 1> clamped;
    // All twenty boxes are checked before any is rewritten, so a refusal leaves the boxes, the
    // stored total and the bars as they were.
    for (int i = 1; i <= kRange; ++i) {
      const auto c = clampWeight(Text2(i).text());
      if (!c) {
        chartRefusal.show("Palline del numero " + std::to_string(i) + ": scrivi un numero da 0 a 500.");
        return;
      }
      clamped[at(i)] = *c;
    }

    Weights w{};
    // This refers to the variable kept in BettingVars, which still holds the sum of the last START
    // and so is reset first. With at most 500 balls for each number the sum peaks at 20 x 500 =
    // 10000, so the cast to 16 bits loses nothing.
    std::int16_t& total = run().vars<BettingVars>().WeightTotal;
    total = 0;
    for (int i = 1; i <= kRange; ++i) {
      Text2(i).setText(clamped[at(i)].text);
      w[at(i)] = clamped[at(i)].balls;
      total = static_cast<std::int16_t>(total + w[at(i)]);
    }
    // simulateDraws() does not reseed, so this one reseed serves all 5000 draws.
    run().reseedFromClock();
    const auto draws = simulateDraws(run().random(), w, total);
    // Only the bars of numbers drawn are rewritten; the others keep their look.
    for (int i = 1; i <= kRange; ++i) {
      if (draws[at(i)] == 0) continue;
      forms::Control& bar = Label7(i);
      // A number drawn 250 times gets 255 + 7 x 250 = 2005. Only the width is capped: if one
      // number takes all 5000 draws, the caption reads 35255 while the width stops at 32767.
      const int length = kBarStart + kBarStep * draws[at(i)];
      bar.setWidth(std::min<double>(length, kMaxWidth));
      bar.setCaption(forms::formatInt(length));
    }
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Text2{*this, "Text2"};
  forms::ArrayRef Label4{*this, "Label4"};
  forms::Ref Label5{*this, "Label5"};
  forms::ArrayRef Label7{*this, "Label7"};
  forms::ArrayRef Shape1{*this, "Shape1"};
  // Each half has its own refusal label, so hiding or showing a message on one side leaves the
  // other side's message alone.
  common::Refusal refusal{*this, "Label8"};
  common::Refusal chartRefusal{*this, "Label9"};
};

}  // namespace

void registerWinForLife(forms::Registry& registry) { registry.add<Form63>("Form63"); }

}  // namespace betting
