// Form5, TOTIP: the exclusion grid and the comparison column of toggle cells
// (six races of nine pairs, sixteen "Corsa +" horses each), the quantity
// limits of each pair and the coincidence limits, and the button that
// searches for a column within 40000 attempts. The marks live in program-wide
// tables, so a window loaded again shows the marks the generator applies.

#include <array>
#include <string>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/totip.h"
#include "common/generate_and_test.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "common/toggle_cells.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace totip;

// The window's own background, repeated on frames and captions so that they blend into it.
constexpr forms::Colour kPink = 0x00FF80FF;
namespace plain = forms::plain;
constexpr forms::Colour kGrey = 0x00E0E0E0;
constexpr common::ToggleColours kExcluded{plain::Red, kGrey};
constexpr common::ToggleColours kCompared{0x0000C000, kGrey};

// Pair cells by race (row) and pair code 1..9 (column).
using PairLabels = std::array<std::array<int, kPairCodes>, kRaces>;
// The label numbers follow no single formula, hence the table. Within a row codes 2 to 6 and then
// 8 and 9 run on consecutively, while code 1 has 140 to 145 and code 7 has 45 to 50 down the
// races.
constexpr PairLabels kExclusionPairs = {{
    {140, 3, 4, 5, 6, 7, 45, 8, 9},
    {141, 10, 11, 12, 13, 14, 46, 15, 16},
    {142, 17, 18, 19, 20, 21, 47, 22, 23},
    {143, 24, 25, 26, 27, 28, 48, 29, 30},
    {144, 31, 32, 33, 34, 35, 49, 36, 37},
    {145, 38, 39, 40, 41, 42, 50, 43, 44},
}};
// Here the numbers run downwards, from 130 in the first race to 89 in the last, with code 7 taking
// 88 down to 83. Code 1 is the exception and rises from 146 to 151.
constexpr PairLabels kComparisonPairs = {{
    {146, 130, 129, 128, 127, 126, 88, 125, 124},
    {147, 123, 122, 121, 120, 119, 87, 118, 117},
    {148, 116, 115, 114, 113, 112, 86, 111, 110},
    {149, 109, 108, 107, 106, 105, 85, 104, 103},
    {150, 102, 101, 100, 99, 98, 84, 97, 96},
    {151, 95, 94, 93, 92, 91, 83, 90, 89},
}};
constexpr std::array<const char*, kRaces> kRaceNames = {"Prima corsa",  "Seconda corsa", "Terza corsa",
                                                         "Quarta corsa", "Quinta corsa",  "Sesta corsa"};

// The column headers of "Quantità singole accoppiate", by pair code.
constexpr std::array<const char*, kPairCodes> kHeaders = {"Label2",   "Label132", "Label133", "Label134", "Label135",
                                                          "Label136", "Label139", "Label137", "Label138"};

enum class Grid { Exclusion, Comparison };

// Race and code count from 1, the tables from 0. Race 2, code 7 of the comparison column is row 1,
// column 6, which is label 87.
int pairLabel(Grid which, int race, int code) {
  const PairLabels& labels = which == Grid::Exclusion ? kExclusionPairs : kComparisonPairs;
  return labels[static_cast<std::size_t>(race - 1)][static_cast<std::size_t>(code - 1)];
}
// Exclusion horses use labels 51 to 66 upwards, comparison horses 82 to 67 downwards. The two
// ranges meet without overlapping, and stay clear of 50 and 83, which are pair cells.
int horseLabel(Grid which, int horse) { return which == Grid::Exclusion ? 50 + horse : 83 - horse; }

std::string labelName(int n) { return "Label" + std::to_string(n); }

// Both grids come from one routine, and a Binding ties a cell's label to its entry in BettingVars,
// so clicking and reloading use the same mapping. The column button runs generate: readLimits
// turns the boxes into numbers, runSearch draws and tests columns, and a column that passes is
// written to the Label131 cells.
class Form5 final : public forms::Form {
 public:
  explicit Form5(forms::Run& run) : Form(run, "Form5") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("TOTIP").client(11055, 8610).position(765, 1035).back(kPink);
    const forms::Font caption9 = forms::font("MS Sans Serif", 9.75);

    grid(d, Grid::Exclusion, 0, 120, "Esclusione accoppiate per singola corsa.", "Form20");
    grid(d, Grid::Comparison, 1, 4920, "Colonna confronto", "Form21");

    d.frame("Frame2").rect(120, 6240, 5775, 2175).caption("Quantità singole accoppiate").back(kPink).font(caption9);
    {
      auto in = d.inside("Frame2");
      d.button("Command4").rect(120, 480, 1095, 375).caption("ISTRUZIONI")
          .onClickDo([this] { common::openOver(*this, "Form22"); });
      // Text1 interleaves the limits: the minimum of code c is element 2c - 1 and its maximum 2c,
      // so code 3 uses 5 and 6. readLimits relies on the same numbering. Elements 0 and 19,
      // outside that range, hold the row titles.
      for (int c = 1; c <= kPairCodes; ++c) {
        const double left = 1440 + 480 * (c - 1);
        // The header of code 1 is element 12 of the Label2 array; the others are single labels
        // named in kHeaders.
        auto& header = c == 1 ? d.label("Label2", 12) : d.label(kHeaders[static_cast<std::size_t>(c - 1)]);
        header.rect(left, 360, 375, 615).caption(pairCaption(c)).back(kGrey).border().centred()
            .font("Arial", 12, true);
        // The starting limits 0 and 6 refuse nothing, since a pair can occur in no more than the
        // six races.
        d.textBox("Text1", 2 * c - 1).rect(left, 1200, 375, 375).text("0").centred().font(caption9);
        d.textBox("Text1", 2 * c).rect(left, 1680, 375, 375).text("6").centred().font(caption9);
      }
      d.textBox("Text1", 0).rect(480, 1320, 735, 255).text("Minimo").back(kPink).centred().font(caption9);
      d.textBox("Text1", 19).rect(480, 1800, 855, 255).text("Massimo").back(kPink).centred().font(caption9);
    }

    d.label("Label152", 0).rect(6480, 6120, 2895, 255).caption("RISULTATO ").back(kPink).centred().font(caption9);
    d.label("Label152", 3).rect(6240, 6600, 735, 255).caption("Minimo").back(kPink).centred().font(caption9);
    d.textBox("Text2").rect(6960, 6480, 495, 420).text("0").centred().font("MS Sans Serif", 12);
    d.label("Label152", 2).rect(8040, 6600, 975, 255).caption("Massimo").back(kPink).centred().font(caption9);
    // Eight is the highest possible count, six races and two horses, so the starting limits 0 and
    // 8 let any count through.
    d.textBox("Text3").rect(9000, 6480, 495, 420).text("8").centred().font("MS Sans Serif", 12);

    constexpr std::array<double, 14> resultTops = {120,  600,  1200, 1680, 2280, 2760, 3360,
                                                   3840, 4440, 4920, 5520, 6000, 6720, 7200};
    // Elements 1 to 12 are the two signs of each race, 13 and 14 the horses. The tops step 480
    // within a pair and 600 between races, which shows the pairs as groups: race 3 has elements 5
    // and 6 at 2280 and 2760.
    for (int i = 1; i <= 14; ++i)
      result(d.label("Label131", i).rect(9960, resultTops[static_cast<std::size_t>(i - 1)], 615, 495));
    result(d.label("Label131", 0).rect(5640, 5640, 615, 495)).hidden();

    d.button("Command3").rect(9600, 7800, 1335, 615).caption("Clicca qui per la colonna da giocare")
        .onClickDo([this] { generate(); });
    d.button("Command6").rect(6120, 7200, 3255, 495).caption("ISTRUZIONI")
        .onClickDo([this] { common::openOver(*this, "Form3"); });
    d.button("Command5").rect(6120, 7920, 3255, 495).caption("Ritorna al menu principale").font(caption9)
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });

    // The give-up panel lies over the two buttons below the result; the
    // column button stays free beside it.
    d.frame("Frame5").rect(6120, 7080, 3375, 1335).caption("PARAMETRI TROPPO STRETTI.").colours(plain::Red, kPink)
        .font("Arial Black", 9.75).hidden();
    {
      auto in = d.inside("Frame5");
      const forms::Font counter = forms::font("MS Sans Serif", 9.75, true);
      // The three rows name the filters in the order firstRefusingFilter tries them, with the
      // count beside the name.
      d.label("Label158", 0).rect(120, 240, 1575, 255).caption("Esclusione accopiate").back(kPink).centred();
      d.label("Label157", 0).rect(1920, 240, 975, 255).back(kPink).centred().font(counter);
      d.label("Label156", 1).rect(120, 600, 1455, 255).caption("Colonna confronto").back(kPink).centred();
      d.label("Label155", 1).rect(1920, 600, 975, 255).back(kPink).centred().font(counter);
      d.label("Label154", 2).rect(120, 960, 1575, 255).caption("Quantità accoppiate").back(kPink).centred();
      d.label("Label153", 2).rect(1920, 960, 975, 255).back(kPink).centred().font(counter);
    }

    // A press refused for a limit that cannot be read tells why here, in the
    // panel's place; the next press hides it.
    d.frame("Frame6").rect(6120, 7080, 3375, 1335).caption("VALORE NON VALIDO.").colours(plain::Red, kPink)
        .font("Arial Black", 9.75).hidden();
    {
      auto in = d.inside("Frame6");
      d.label("Label159").rect(120, 300, 3135, 915).colours(plain::Red, kPink).centred()
          .font("MS Sans Serif", 9.75, true);
    }
  }

  // A table that kept its marks while the window was unloaded shows them
  // again, so that no cell looks free while the generator still applies it.
  void onLoad() override {
    // The full set is painted, 54 pairs and 16 horses in each grid, so unmarked cells are brought
    // into line with the tables as well.
    for (Grid g : {Grid::Exclusion, Grid::Comparison}) {
      for (int r = 1; r <= kRaces; ++r)
        for (int c = 1; c <= kPairCodes; ++c) paint(pairCell(g, r, c));
      for (int h = 1; h <= kHorses; ++h) paint(horseCell(g, h));
    }
  }

 private:
  BettingVars& vars() { return run().vars<BettingVars>(); }

  // Returns the label it was given, so that a caller can go on chaining, as element 0 does with
  // hidden().
  static forms::ControlSpec& result(forms::ControlSpec& label) {
    return label.colours(plain::White, plain::Magenta).font("Arial", 20.25, true).border().centred();
  }

  // Positions inside the frame are measured from the frame, so the same numbers serve the grid at
  // left 120 and the one at 4920. frame is the element of Frame1 and also picks the name of the
  // instructions button.
  void grid(forms::Design& d, Grid which, int frame, double left, const char* caption, const char* instructions) {
    const forms::Font caption9 = forms::font("MS Sans Serif", 9.75);
    d.frame("Frame1", frame).rect(left, 120, 4695, 6015).caption(caption).back(kPink).font(caption9);
    auto in = d.inside("Frame1", frame);
    d.button(frame == 0 ? "Command1" : "Command2").rect(120, 360, 4455, 255).caption("ISTRUZIONI")
        .onClickDo([this, instructions] { common::openOver(*this, instructions); });
    for (int r = 1; r <= kRaces; ++r) {
      // Row captions: Label1(0)..(5) in the exclusion grid, Label1(13) down to (8) in the comparison column.
      const int element = which == Grid::Exclusion ? r - 1 : 14 - r;
      d.label("Label1", element).rect(120, 840 + 720 * (r - 1), 975, 495)
          .caption(kRaceNames[static_cast<std::size_t>(r - 1)]).back(kPink).centred().font(caption9);
      for (int c = 1; c <= kPairCodes; ++c) {
        // Cells are 375 wide but stand 360 apart, so neighbouring borders overlap into one line.
        // The handler captures race and code by value and builds its Binding at the click, because
        // the label is still being laid out here and r and c are gone once the loops end.
        cell(d, pairLabel(which, r, c), 1320 + 360 * (c - 1), 720 * r, 615, pairCaption(c)).font("Arial", 12, true)
            .onClickDo([this, which, r, c] { toggle(pairCell(which, r, c)); });
      }
    }
    d.label("Label1", which == Grid::Exclusion ? 6 : 7).rect(240, 5160, 615, 495).caption("Corsa +").back(kPink)
        .centred().font(caption9);
    for (int h = 1; h <= kHorses; ++h) {
      // Two rows of eight: horse 10 has (10 - 1) % 8 = 1, so left 1680, and top 5400 in the second
      // row.
      cell(d, horseLabel(which, h), 1320 + 360 * ((h - 1) % 8), h <= 8 ? 5040 : 5400, 375, std::to_string(h))
          .font("MS Sans Serif", 12, true)
          .onClickDo([this, which, h] { toggle(horseCell(which, h)); });
    }
  }

  // Cells start out grey, as if unmarked; onLoad then paints them from the stored marks.
  static forms::ControlSpec& cell(forms::Design& d, int label, double left, double top, double height,
                                  std::string caption) {
    return d.label(labelName(label)).rect(left, top, 375, height).caption(std::move(caption)).back(kGrey).border()
        .centred();
  }

  // What a cell toggles. An exclusion cell stores its own pair code or horse
  // number, a comparison cell 1: the values the generator compares with what
  // it draws.
  struct Binding {
    forms::Control& label;
    // A reference into BettingVars, so that a toggle changes the table the generator reads. A
    // Binding is made for a single call and should not be kept.
    std::int16_t& element;
    std::int16_t on;
    common::ToggleColours colours;
  };

  // Race 3, code 5 of the exclusion grid is bound to TotipExcludedPairs[3][5] with the value 5.
  // Once marked, it makes firstRefusingFilter refuse a column whose third race drew code 5.
  Binding pairCell(Grid which, int race, int code) {
    const auto r = static_cast<std::size_t>(race), c = static_cast<std::size_t>(code);
    forms::Control& label = control(labelName(pairLabel(which, race, code)));
    if (which == Grid::Exclusion)
      return {label, vars().TotipExcludedPairs[r][c], static_cast<std::int16_t>(code), kExcluded};
    // The mark has to be 1, because coincidences counts an entry only when it equals 1.
    return {label, vars().TotipComparePairs[r][c], 1, kCompared};
  }

  Binding horseCell(Grid which, int horse) {
    const auto h = static_cast<std::size_t>(horse);
    forms::Control& label = control(labelName(horseLabel(which, horse)));
    if (which == Grid::Exclusion)
      return {label, vars().TotipExcludedHorses[h], static_cast<std::int16_t>(horse), kExcluded};
    return {label, vars().TotipCompareHorses[h], 1, kCompared};
  }

  // toggle and paint pass on the same four fields, so a click and a reload agree on what counts as
  // marked.
  static void toggle(const Binding& b) { common::toggleCell(b.label, b.element, b.on, b.colours); }
  static void paint(const Binding& b) { common::paintCell(b.label, b.element, b.on, b.colours); }

  // Reads the boxes pair by pair, minimum before maximum, then the two coincidence limits. It
  // stops at the first one refused, so a press reports one box by name. On false, limits may be
  // partly filled and must not be used. Whether the limits can be met together is not checked
  // here.
  bool readLimits(Limits& limits) {
    for (int c = 1; c <= kPairCodes; ++c) {
      const auto ci = static_cast<std::size_t>(c);
      const std::string pair = pairCaption(c);
      if (!refusal.readWhole(Text1(2 * c - 1), limits.quantityMin[ci], "Minimo di " + pair) ||
          !refusal.readWhole(Text1(2 * c), limits.quantityMax[ci], "Massimo di " + pair))
        return false;
    }
    return refusal.readWhole(*Text2, limits.coincidencesMin, "RISULTATO, Minimo") &&
           refusal.readWhole(*Text3, limits.coincidencesMax, "RISULTATO, Massimo");
  }

  void generate() {
    // Must come before anything else is shown: Frame6 with the refusal and Frame5 with the
    // counters occupy the same rectangle.
    refusal.hide();
    Limits limits;
    if (!readLimits(limits)) return;

    common::SearchSettings s;
    s.budget = kBudget;
    s.test = common::BudgetTest::Equal;
    // One counter for each refusal code 0, 1 and 2 of firstRefusingFilter. The labels below follow
    // that order, exclusion, comparison, quantity; in another order the counts would stand beside
    // the wrong names.
    s.counters = 3;
    s.panel = &*Frame5;
    s.counterLabels = {&Label157(0), &Label155(1), &Label153(2)};
    // Emptied, so that the column of an earlier run is not taken for this one's.
    for (int i = 1; i <= 14; ++i) s.clearedOnGiveUp.push_back(&Label131(i));

    const BettingVars& v = vars();
    // Declared outside the search because the lambda hands back just the filter's verdict. When a
    // column is found, this still holds the draw that passed.
    Column column;
    const auto outcome = common::runSearch(run(), s, [&] {
      column = drawColumn(run().random());
      return firstRefusingFilter(column, v, limits);
    });
    // Without a column there is nothing to write: the last draw held in column was refused.
    if (!outcome.found) return;
    // Race r fills elements 2r - 1 and 2r. Race 4 with code 6 puts "X" in Label131(7) and "2" in
    // Label131(8).
    for (int r = 1; r <= kRaces; ++r) {
      const int code = column.pairs[static_cast<std::size_t>(r)];
      Label131(2 * r - 1).setCaption(firstSign(code));
      Label131(2 * r).setCaption(secondSign(code));
    }
    Label131(13).setCaption(forms::formatInt(column.horseA));
    Label131(14).setCaption(forms::formatInt(column.horseB));
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::Ref Text2{*this, "Text2"};
  forms::Ref Text3{*this, "Text3"};
  forms::ArrayRef Label131{*this, "Label131"};
  // The design gives these three arrays a single element apiece, at index 2, 1 and 0 in this
  // order, so they have to be addressed by that index.
  forms::ArrayRef Label153{*this, "Label153"};
  forms::ArrayRef Label155{*this, "Label155"};
  forms::ArrayRef Label157{*this, "Label157"};
  forms::Ref Frame5{*this, "Frame5"};
  common::Refusal refusal{*this, "Label159", "Frame6"};
};

}  // namespace

// The name matches the one Form5 passes to its base class. Windows are opened by such names, as
// "Form3" is from the instructions button.
void registerTotip(forms::Registry& registry) { registry.add<Form5>("Form5"); }

}  // namespace betting
