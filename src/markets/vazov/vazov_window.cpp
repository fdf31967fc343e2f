// Form48, VAZOV: four prices of a period, 24 indicators derived from them,
// and five rule rows that score the indicators into long and short points.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/refusal.h"
#include "common/toggle_cells.h"
#include "common/handover.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "markets/vazov/forecast.h"
#include "markets/vazov/vazov.h"
#include "markets/vazov/vazov_vars.h"

namespace markets::vazov {

namespace {

constexpr forms::Colour kGround = 0x00404000;
namespace plain = forms::plain;

const forms::Font kWindowFont = forms::font("MS Sans Serif", 12, true);

// The window's font sets seven characters within a value label; a product
// of two prices reaches eleven ("-1073741824") and is set smaller, so that
// every value shows whole.
forms::Font valueFont(std::size_t characters) {
  if (characters <= 7) return kWindowFont;
  return forms::font("MS Sans Serif", characters <= 9 ? 9.75 : 8.25, true);
}

constexpr std::array<const char*, kIndicators> kHeadings = {
    "Open",          "High",          "Low",       "Close",     "Media 4",   "Media H.L.",
    "Media O.C.",    "Media H.L.C.",  "Media H.L.O.", "Media O.L.C.", "Media O.H.C.", "Dif. Md HL-OC",
    "Dif. Md HO-LC", "O * H / L",     "O * L / H", "C * H / L", "C * L / H", "H * L / O",
    "H * L / C",     "Diff. H.L.",    "Diff. O.C.", "Diff. H.O.", "Diff. H.C.", "Diff. C.L.",
};
constexpr std::array<double, 6> kGridLefts = {3240, 5160, 7080, 9000, 10920, 12720};
constexpr std::array<double, 4> kGridTops = {360, 1200, 2040, 2880};

// Label1 members of the letters and of the headings: A..L then M..X.
int letterLabel(int n) { return n <= 12 ? 3 + n : 78 - n; }
int headingLabel(int n) {
  constexpr std::array<int, 12> rest = {43, 44, 46, 47, 48, 49, 50, 51, 52, 53, 66, 67};
  return n <= 12 ? 15 + n : rest[static_cast<std::size_t>(n - 13)];
}

constexpr std::array<const char*, 4> kPriceNames = {"Open", "High", "Low", "Close"};

// One rule row: its combos in sentence order (four letters, then LONG and
// SHORT if it holds, LONG and SHORT if not), its toggles (first comparison,
// connector, second comparison) and its static words.
struct Row {
  std::array<int, 8> combos;
  std::array<int, 3> toggles;
  std::array<int, 8> words;  // "FILTRO k", "Se", "è", "di", "è", "di", "allora", "altrimenti"
};
constexpr std::array<Row, kRules> kRows = {{
    {{1, 2, 3, 4, 5, 6, 7, 8}, {7, 9, 11}, {30, 31, 32, 33, 34, 35, 36, 39}},
    {{16, 15, 14, 13, 12, 11, 10, 9}, {6, 5, 19}, {74, 73, 72, 71, 70, 69, 68, 45}},
    {{24, 23, 22, 21, 20, 19, 18, 17}, {12, 10, 8}, {82, 81, 80, 79, 78, 77, 76, 75}},
    {{32, 31, 30, 29, 28, 27, 26, 25}, {15, 14, 13}, {90, 89, 88, 87, 86, 85, 84, 83}},
    {{40, 39, 38, 37, 36, 35, 34, 33}, {18, 17, 16}, {98, 97, 96, 95, 94, 93, 92, 91}},
}};
// Place of each combo and toggle within its rule's eleven entries.
constexpr std::array<int, 8> kComboPlaces = {1, 3, 5, 7, 8, 9, 10, 11};
constexpr std::array<int, 3> kTogglePlaces = {2, 4, 6};
// Left and width of each combo, toggle and word in a row.
constexpr std::array<std::array<double, 2>, 8> kComboGeometry = {
    {{1920, 615}, {4320, 615}, {5640, 615}, {8040, 615}, {9360, 735}, {10320, 735}, {12240, 735}, {13200, 735}}};
constexpr std::array<std::array<double, 2>, 3> kToggleGeometry = {{{2880, 1095}, {5040, 495}, {6600, 1095}}};
constexpr std::array<std::array<double, 2>, 8> kWordGeometry = {
    {{120, 1215}, {1440, 495}, {2520, 375}, {3960, 375}, {6240, 375}, {7680, 375}, {8640, 735}, {11040, 1215}}};
constexpr std::array<const char*, 8> kWords = {"", "Se", "è", "di", "è", "di", "allora", "altrimenti"};

const std::array<std::string, 2> kComparisonWords = {"maggiore", "minore"};
const std::array<std::string, 2> kConnectorWords = {"E", "O"};

double rowTop(int k) { return 3960 + 720 * (k - 1); }
constexpr int entryOf(int k, int place) { return kRuleEntries * (k - 1) + place; }

// One combo of the rule rows: its row, its place in the sentence (the four
// letters come first), its number and the table entry it writes.
struct ComboSlot {
  int row, place, combo, entry;
  bool letter() const { return place < 4; }
};
constexpr std::array<ComboSlot, kRules * 8> kCombos = [] {
  std::array<ComboSlot, kRules * 8> out{};
  std::size_t i = 0;
  for (int k = 1; k <= kRules; ++k)
    for (int s = 0; s < 8; ++s) {
      const auto place = static_cast<std::size_t>(s);
      out[i++] = {k, s, kRows[static_cast<std::size_t>(k - 1)].combos[place], entryOf(k, kComboPlaces[place])};
    }
  return out;
}();

std::vector<std::string> letterList() {
  std::vector<std::string> v;
  for (int n = 1; n <= kIndicators; ++n) v.push_back(letterOf(n));
  return v;
}
std::vector<std::string> weightList() {
  std::vector<std::string> v;
  for (int w = 0; w <= 10; ++w) v.push_back(forms::formatInt(w));
  return v;
}

// The one combo whose typed text is taken as it is typed.
constexpr int kTypedCombo = 16;

std::string comboName(int n) { return "Combo" + std::to_string(n); }
std::string labelName(int n) { return "Label" + std::to_string(n); }

class Form48 final : public forms::Form {
 public:
  explicit Form48(forms::Run& run) : Form(run, "Form48") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("VAZOV").client(14145, 8205).position(120, 435).back(kGround).font(kWindowFont);
    const auto still = [&](int index, double left, double top, double width, double height, const char* caption,
                           forms::Colour fore, double size) -> forms::ControlSpec& {
      return d.label("Label1", index).rect(left, top, width, height).caption(caption).colours(fore, kGround)
          .centred().font("MS Sans Serif", size);
    };

    still(42, 840, 120, 1335, 375, "Digita i valori del periodo", 0x0080C0FF, 8.25);
    for (int i = 0; i < 4; ++i) {
      const double top = 720 + 720 * i;
      still(i, 120, top, 615, 255, kPriceNames[static_cast<std::size_t>(i)], plain::Yellow, 8.25);
      d.textBox("Text1", i + 1).rect(840, top - 120, 1335, 495).centred().font("MS Sans Serif", 13.5).tab(i);
    }

    for (int n = 1; n <= kIndicators; ++n) {
      const double left = kGridLefts[static_cast<std::size_t>((n - 1) % 6)];
      const double top = kGridTops[static_cast<std::size_t>((n - 1) / 6)];
      still(headingLabel(n), left, top - 240, 1095, 255, kHeadings[static_cast<std::size_t>(n - 1)], plain::Yellow,
            8.25);
      still(letterLabel(n), left - 480, top, 495, 375, "", plain::Yellow, 13.5).caption(letterOf(n));
      d.label("Label2", n - 1).rect(left, top, 1095, 375).caption("0").border().centred();
    }

    still(37, 9240, 3480, 975, 255, "LONG", plain::Yellow, 12);
    still(38, 10200, 3480, 975, 255, "SHORT", plain::Yellow, 12);
    still(41, 12120, 3480, 975, 255, "LONG", plain::Yellow, 12);
    still(40, 13080, 3480, 975, 255, "SHORT", plain::Yellow, 12);

    const auto letters = letterList();
    const auto weights = weightList();
    for (int k = 1; k <= kRules; ++k) {
      const Row& row = kRows[static_cast<std::size_t>(k - 1)];
      const double top = rowTop(k);
      for (std::size_t w = 0; w < row.words.size(); ++w) {
        const std::string caption = w == 0 ? "FILTRO " + std::to_string(k) : kWords[w];
        still(row.words[w], kWordGeometry[w][0], top, kWordGeometry[w][1], 375, "",
              w == 0 ? plain::Orange : plain::Yellow, 13.5)
            .caption(caption);
      }
      for (std::size_t t = 0; t < row.toggles.size(); ++t) {
        const int label = row.toggles[t];
        const int entry = entryOf(k, kTogglePlaces[t]);
        const bool connector = t == 1;
        auto& spec = d.label(labelName(label)).rect(kToggleGeometry[t][0], top, kToggleGeometry[t][1], 375)
                         .caption(connector ? "E" : "maggiore").border().centred()
                         .onClickDo([this, label, entry, connector] { toggle(label, entry, connector); });
        if (connector) spec.colours(plain::White, kGround);
        else spec.font("MS Sans Serif", 12);
      }
      for (const ComboSlot& c : std::span(kCombos).subspan(static_cast<std::size_t>(8 * (k - 1)), 8)) {
        const auto& at = kComboGeometry[static_cast<std::size_t>(c.place)];
        auto& spec = d.combo(comboName(c.combo)).rect(at[0], top, at[1], 360)
                         .items(c.letter() ? letters : weights).font("MS Sans Serif", 9.75, true).tab(3 + c.combo)
                         .onClickDo([this, &c] { take(c); })
                         .onLostFocusDo([this, &c] { putBack(c); });
        // A pick is what takes; the first operand of FILTRO 2 alone takes a
        // letter typed into it as well.
        if (c.combo == kTypedCombo) spec.onChangeDo([this, &c] { take(c); });
        if (!c.letter()) spec.colours(plain::White, c.place == 4 || c.place == 6 ? plain::Blue : plain::Red);
      }
    }

    d.label("Label20").rect(360, 3240, 2295, 495).caption("Devi inserire i 4 valori qui sopra").back(plain::Red)
        .centred().font("MS Sans Serif", 9.75).hidden();
    // Prices that are there but cannot be used say why in the same place.
    d.label("Label21").rect(360, 3240, 2295, 495).back(plain::Red).centred().font("MS Sans Serif", 9.75).hidden();

    d.button("Command2").rect(120, 7560, 1575, 495).caption("Torna al menu iniziale").font("MS Sans Serif", 9.75)
        .tab(46).onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });
    d.button("Command1").rect(2160, 7560, 2055, 495).caption("Istruzioni").tab(45)
        .onClickDo([this] { common::openOver(*this, "Form49"); });
    d.button("Command3").rect(4680, 7560, 4215, 495).caption("Calcolo e previsione").font("MS Sans Serif", 13.5)
        .tab(44).onClickDo([this] { calculate(); });
    still(28, 9120, 7680, 855, 375, "Long", plain::White, 13.5);
    d.label("Label3", 0).rect(10080, 7560, 975, 495).colours(plain::White, 0x00C00000).border().centred()
        .font("MS Sans Serif", 18);
    still(29, 11400, 7680, 855, 375, "Short", plain::White, 13.5);
    d.label("Label3", 1).rect(12360, 7560, 975, 495).colours(plain::White, plain::Red).border().centred()
        .font("MS Sans Serif", 18);
  }

  // Every combo starts at "A" or "0" with its entry to match; the toggles
  // keep their design captions and the table its counters.
  void onLoad() override {
    for (const ComboSlot& c : kCombos) {
      entry(c) = c.letter() ? 1 : 0;
      control(comboName(c.combo)).setText(c.letter() ? "A" : "0");
    }
  }

 private:
  RuleTable& table() { return run().vars<VazovVars>().VazovRuleTable; }
  std::int16_t& entry(const ComboSlot& c) { return table()[static_cast<std::size_t>(c.entry)]; }

  // A combo's text that is one of its list entries becomes its entry; any
  // other text leaves the entry alone.
  void take(const ComboSlot& c) {
    const std::string& text = control(comboName(c.combo)).text();
    const auto value = c.letter() ? indicatorOfLetter(text) : weightOfText(text);
    if (value) entry(c) = static_cast<std::int16_t>(*value);
  }

  // The box shows again what its entry holds, typed text that was not taken
  // included, so what is seen is what counts.
  void putBack(const ComboSlot& c) {
    control(comboName(c.combo)).setText(c.letter() ? letterOf(entry(c)) : forms::formatInt(entry(c)));
  }

  void toggle(int label, int entry, bool connector) {
    common::advanceCaptionCell(control(labelName(label)), table()[static_cast<std::size_t>(entry)],
                               connector ? kConnectorWords : kComparisonWords);
  }

  void calculate() {
    Label20->setVisible(false);
    refusal.hide();
    for (const ComboSlot& c : kCombos) putBack(c);

    std::array<std::string, 4> boxes;
    for (int i = 0; i < 4; ++i) boxes[static_cast<std::size_t>(i)] = Text1(i + 1).text();
    const PriceReading reading = readPrices(boxes);
    const std::string name = reading.box >= 1 ? kPriceNames[static_cast<std::size_t>(reading.box - 1)] : "";
    switch (reading.problem) {
      case PriceProblem::None: break;
      case PriceProblem::Empty: Label20->setVisible(true); return;
      case PriceProblem::NotANumber: refusal.notAWholeNumber(name); return;
      case PriceProblem::OutOfRange: refusal.show(name + ": scrivi un numero da -32768 a 32767."); return;
      case PriceProblem::Zero: refusal.show(name + ": il valore non può essere 0."); return;
    }

    const Indicators ind = computeIndicators(reading.prices);
    for (int n = 1; n <= kIndicators; ++n) {
      const std::string value = forms::formatInt(ind[static_cast<std::size_t>(n)]);
      Label2(n - 1).setFont(valueFont(value.size()));
      Label2(n - 1).setCaption(value);
    }

    std::array<RuleCaptions, kRules> captions;
    for (int k = 1; k <= kRules; ++k) {
      const Row& row = kRows[static_cast<std::size_t>(k - 1)];
      auto& c = captions[static_cast<std::size_t>(k - 1)];
      c.firstComparison = control(labelName(row.toggles[0])).caption();
      c.connector = control(labelName(row.toggles[1])).caption();
      c.secondComparison = control(labelName(row.toggles[2])).caption();
    }
    const Totals totals = evaluateRules(ind, table(), captions);
    Label3(0).setCaption(forms::formatInt(totals.longPoints));
    Label3(1).setCaption(forms::formatInt(totals.shortPoints));
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Label2{*this, "Label2"};
  forms::ArrayRef Label3{*this, "Label3"};
  forms::Ref Label20{*this, "Label20"};
  common::Refusal refusal{*this, "Label21"};
};

}  // namespace

void registerVazovWindow(forms::Registry& registry) { registry.add<Form48>("Form48"); }

}  // namespace markets::vazov
