// Form40, "zona calcoli": the stocks ranked by one of eight statistics over
// the days the user picks, read afresh from the grid at every click.

#include <array>
#include <string>

#include "common/handover.h"
#include "common/refusal.h"
#include "common/typed_number.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "markets/stock/ranking.h"
#include "markets/stock/stock_vars.h"
#include "markets/stock/stock_windows.h"

namespace markets::stock {

namespace {

// The one typeface for the captions and the typed boxes; only the size differs between them, 12 or
// 13.5.
constexpr const char* kFont = "MS Sans Serif";

struct RankingButton {
  const char* name;
  const char* caption;
  Ranking ranking;  // ChosenCode: the button shows the picker instead
};
// The order here is the order on screen: design() puts the first button at 480 and each next one
// 600 lower. The eighth lands at 480 + 7 * 600 = 4680 and ends at 5175, just above "Istruzioni" at
// 5520, so a ninth would overlap it.
constexpr std::array<RankingButton, 8> kButtons = {{
    {"Command1", "Dal valore più alto ", Ranking::Sum},
    {"Command2", "Dalla quantità valore scelto", Ranking::ChosenCode},
    {"Command3", "Dalla quantità valori positivi", Ranking::Positives},
    {"Command4", "Dalla quantità valori negativi", Ranking::Negatives},
    {"Command5", "Dal numero dei passaggi + -  e - +", Ranking::Passages},
    {"Command6", "Dalla quantità positivi consecutivi", Ranking::PositiveRun},
    {"Command7", "Dalla quantità negativi consecutivi", Ranking::NegativeRun},
    {"Command10", "Dalla differenza positivi e negativi", Ranking::Balance},
}};

// label is both the number in the control's name and its place in the column, counted from 2; code
// is what the grid cells hold for that change.
struct PickerLabel {
  int label;
  const char* caption;
  int code;
};
// Codes fall as labels rise, code = 11 - label, so the strongest rise stands at the top.
constexpr std::array<PickerLabel, 9> kPicker = {{
    {2, "oltre + 3", 9},
    {3, "oltre + 2", 8},
    {4, "oltre + 1", 7},
    {5, "oltre + 0", 6},
    {6, "0", 5},
    {7, "oltre - 0", 4},
    {8, "oltre - 1", 3},
    {9, "oltre - 2", 2},
    {10, "oltre - 3", 1},
}};

class Form40 final : public forms::Form {
 public:
  explicit Form40(forms::Run& run) : Form(run, "Form40") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("zona calcoli").client(10950, 8715).position(765, 1035).back(kBlack);

    d.frame("Frame1").rect(480, 360, 5895, 1215).caption("Seleziona la zona (giorni)").colours(kWhite, kBlack)
        .font(kFont, 12);
    {
      auto in = d.inside("Frame1");
      d.label("Label1", 0).rect(240, 600, 1215, 495).caption("dal n.").colours(kWhite, kBlack).centred()
          .font(kFont, 12);
      d.textBox("Text2", 0).rect(1440, 480, 735, 495).text("1").centred().font(kFont, 13.5);
      d.label("Label1", 1).rect(3000, 600, 1215, 495).caption("al n.").colours(kWhite, kBlack).centred()
          .font(kFont, 12);
      d.textBox("Text2", 1).rect(4200, 480, 735, 495).text("35").centred().font(kFont, 13.5);
    }

    d.frame("S").rect(480, 1920, 5895, 5895).caption("Premi un tasto per eseguire il relativo calcolo.")
        .colours(kWhite, kBlack).font(kFont, 12);
    {
      auto in = d.inside("S");
      double top = 480;
      for (const RankingButton& b : kButtons) {
        auto& spec = d.button(b.name).rect(240, top, 5295, 495).caption(b.caption).font(kFont, 12);
        // This button computes nothing. It opens the picker, and the ranking starts from the click
        // on one of the picker's labels.
        if (b.ranking == Ranking::ChosenCode)
          spec.onClickDo([this] { Frame2->setVisible(true); });
        else
          spec.onClickDo([this, r = b.ranking] {
            // A picker left open would suggest that its values apply to this ranking too. r is
            // held by value because the click comes long after the loop has ended.
            Frame2->setVisible(false);
            rank(r, 0);
          });
        top += 600;
      }
      d.button("Command8").rect(1560, 5520, 2535, 255).caption("Istruzioni")
          .onClickDo([this] { common::openOver(*this, "Form45"); });
    }

    d.textBox("Text1", 0).rect(7080, 120, 1815, 405).text("Classifica").colours(kWhite, kBlack).noBorder().centred()
        .font(kFont, 12);
    // Text1 is one control array in three parts: 0 is the heading, 1..kStocks the names, and the
    // next kStocks the scores. With 30 stocks, row 1 is Text1(1) beside Text1(31). rank() relies
    // on the same offset.
    for (int r = 1; r <= kStocks; ++r) {
      const double top = 600 + 240 * (r - 1);
      d.textBox("Text1", r).rect(6840, top, 1695, 285).back(kLightYellow).centred();
      d.textBox("Text1", r + kStocks).rect(8520, top, 615, 285).back(kLightYellow).centred();
    }

    d.frame("Frame2").rect(9360, 1200, 1455, 5775).caption("Clicca sul valore").colours(kWhite, kBlack).hidden();
    {
      auto in = d.inside("Frame2");
      for (const PickerLabel& p : kPicker) {
        // The result is dereferenced without a test, so a code added to kPicker must be one that
        // changeCodeColour knows.
        const forms::Colour back = *changeCodeColour(p.code);
        const bool whiteText = p.code == 9 || p.code == 8 || p.code == 2 || p.code == 1;
        // The picker stays open after a click, so several values can be tried one after the other.
        // Label 2 sits at 360 and label 10 at 360 + 600 * 8 = 5160.
        d.label("Label" + std::to_string(p.label)).rect(120, 360 + 600 * (p.label - 2), 1215, 375).caption(p.caption)
            .colours(whiteText ? kWhite : kBlack, back).border().centred().font(kFont, 12)
            .onClickDo([this, code = p.code] { rank(Ranking::ChosenCode, code); });
      }
    }

    d.button("Command9").rect(480, 8040, 5895, 495).caption("Torna alla schermata precedente").font(kFont, 13.5)
        .onClickDo([this] { Unload(); });
    d.button("Command11").rect(6840, 8040, 3975, 495).caption("Alcune strategie").font(kFont, 13.5)
        .onClickDo([this] { common::openOver(*this, "Form47"); });

    // Why a span was refused; the table keeps the last ranking.
    d.label("Label11").rect(480, 1620, 5895, 255).colours(kWhite, kMessageRed).centred().hidden()
        .onClickDo([this] { refusal.hide(); });
  }

 private:
  // Both boxes are checked before any row is written, so a refused span leaves the table whole.
  // chosen matters for ChosenCode; the other buttons pass 0, which is no code of the picker.
  void rank(Ranking ranking, int chosen) {
    refusal.hide();
    // What the boxes keep, not only the days there are: a first day past
    // the last ranks over no day, and a last day past 35 counts as 35.
    const auto first = common::parseTypedInt16(Text2(0).text());
    // One message covers text that is no number, a number beyond 16 bits, and zero or less. Its
    // upper limit, 32767, comes from the 16-bit parse.
    if (!first || first.value < 1) {
      refusal.show("dal n.: scrivi un numero intero da 1 a 32767.");
      return;
    }
    // Here only the parse can refuse: the value itself is not tested, and a last day of 99 goes on
    // to scoreStocks as typed.
    const auto last = common::parseTypedInt16(Text2(1).text());
    if (!last) {
      refusal.show("al n.: " + codeHint(last.error));
      return;
    }
    const StockVars& v = run().vars<StockVars>();
    const Scores scores = scoreStocks(v.StockGrid, ranking, first.value, last.value, chosen);
    int row = 1;
    // Rows are filled in the order rankStocks returns, and p.stock leads back to the name. It must
    // return no more than kStocks entries: row 31 of 30 would write a name into the first score
    // box.
    for (const Placed& p : rankStocks(scores, sentinelOf(ranking))) {
      Text1(row).setText(v.StockNames[static_cast<std::size_t>(p.stock)]);
      Text1(row + kStocks).setText(forms::formatInt(p.score));
      ++row;
    }
  }

  // These members find their controls by name, so the strings must match those given in design().
  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Text2{*this, "Text2"};
  forms::Ref Frame2{*this, "Frame2"};
  common::Refusal refusal{*this, "Label11"};
};

}  // namespace

void registerRankingWindow(forms::Registry& registry) { registry.add<Form40>("Form40"); }

}  // namespace markets::stock
