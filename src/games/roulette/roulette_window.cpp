// Form82, ROULETTE: a keypad of 0 to 36 for the spins of a real wheel, the
// last number with five of its properties, seven history grids painted by
// property on request, and rankings of the most overdue numbers.

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"
#include "games/roulette/rankings.h"
#include "games/roulette/roulette.h"
#include "games/roulette/roulette_vars.h"
#include "games/roulette/wheel.h"

namespace games::roulette {

namespace {

namespace plain = forms::plain;
// Colours are written 0x00BBGGRR, with red in the lowest byte: 0x00FF0000 is pure blue and
// 0x000000C0 a dark red.
constexpr forms::Colour kPanelGreen = 0x00008000;
constexpr forms::Colour kPanelBlue = 0x00FF0000;
constexpr forms::Colour kLightGreen = 0x0080FF80;
constexpr forms::Colour kNavy = 0x00800000;
constexpr forms::Colour kSeparator = 0x000000C0;
using namespace palette;
// Serves twice: as text on dark grounds and as the ground of a plain grid cell.
constexpr forms::Colour kHighlightText = forms::sys::HighlightText;

// Casts an index for std::array. A negative value would wrap to a huge one, so callers must pass 0
// or more.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The keypad. The names do not follow the numbers; the tab order runs 0 to
// 32, then 36 down to 33.
struct Key {
  const char* name;
  int number;
  double left, top;
  int tab;
};
// Zero stands alone on the left; 1 to 36 fill six rows of six. Keys are 375 wide but 360 apart, so
// neighbours overlap by 15 and their borders merge. The click handler takes its spin from the
// number field, not from the name or the position.
constexpr std::array<Key, 37> kKeys = {{
    {"Command52", 0, 8760, 4920, 296}, {"Command7", 1, 9240, 4920, 297}, {"Command6", 2, 9600, 4920, 298},
    {"Command8", 3, 9960, 4920, 299}, {"Command9", 4, 10320, 4920, 300}, {"Command10", 5, 10680, 4920, 301},
    {"Command11", 6, 11040, 4920, 302}, {"Command12", 7, 9240, 5280, 303}, {"Command13", 8, 9600, 5280, 304},
    {"Command14", 9, 9960, 5280, 305}, {"Command15", 10, 10320, 5280, 306}, {"Command16", 11, 10680, 5280, 307},
    {"Command17", 12, 11040, 5280, 308}, {"Command18", 13, 9240, 5640, 309}, {"Command19", 14, 9600, 5640, 310},
    {"Command20", 15, 9960, 5640, 311}, {"Command21", 16, 10320, 5640, 312}, {"Command22", 17, 10680, 5640, 313},
    {"Command23", 18, 11040, 5640, 314}, {"Command24", 19, 9240, 6000, 315}, {"Command25", 20, 9600, 6000, 316},
    {"Command26", 21, 9960, 6000, 317}, {"Command27", 22, 10320, 6000, 318}, {"Command28", 23, 10680, 6000, 319},
    {"Command29", 24, 11040, 6000, 320}, {"Command30", 25, 9240, 6360, 321}, {"Command31", 26, 9600, 6360, 322},
    {"Command32", 27, 9960, 6360, 323}, {"Command33", 28, 10320, 6360, 324}, {"Command34", 29, 10680, 6360, 325},
    {"Command35", 30, 11040, 6360, 326}, {"Command36", 31, 9240, 6720, 327}, {"Command37", 32, 9600, 6720, 328},
    {"Command41", 33, 9960, 6720, 336}, {"Command40", 34, 10320, 6720, 335}, {"Command39", 35, 10680, 6720, 334},
    {"Command38", 36, 11040, 6720, 333},
}};

// The seven grids: grid k is the label array of that number, side k + 2.
struct Grid {
  const char* name;
  double left;
};
// Each left edge leaves room for the grid before it: grid 1 has three columns, 240 * 2 + 255 = 735
// wide, so it ends at 1095, before grid 2 at 1320.
constexpr std::array<Grid, kGrids> kGridTable = {{{"Label1", 360},
                                                  {"Label2", 1320},
                                                  {"Label3", 2520},
                                                  {"Label4", 3960},
                                                  {"Label5", 5640},
                                                  {"Label6", 7560},
                                                  {"Label7", 9720}}};

// The colour legend over the paint buttons; fore 0 stands for the label's
// default text colour.
struct LegendEntry {
  const char* caption;
  // Since 0 is also the value of black, an entry cannot ask for black text explicitly.
  forms::Colour back, fore;
  double left;
};
// The entries stand above the paint button that uses them: the first button runs from 360 to 1815,
// which is where Nero ends (1080 + 735). Moving an entry means moving or resizing its button too.
constexpr std::array<LegendEntry, 12> kLegend = {{
    {"Rosso", kRed, kHighlightText, 360},
    {"Nero", kBlack, kHighlightText, 1080},
    {"Pari", kYellow, 0, 2520},
    {"Dispari", kMagenta, 0, 3240},
    {"1-18", kOrange, 0, 4680},
    {"19-36", kLightBlue, 0, 5400},
    {"1-12", kGreen, 0, 6960},
    {"13-24", kBlue, kHighlightText, 7680},
    {"25-36", kPurple, kHighlightText, 8400},
    {"Prima", kBrown, 0, 9720},
    {"Seconda", kOlive, kHighlightText, 10440},
    {"Terza", kDarkBlue, kHighlightText, 11160},
}};

struct PaintButton {
  const char* name;
  const char* caption;
  double left, width;
  Paint paint;
};
constexpr std::array<PaintButton, 5> kPaintButtons = {{
    {"Command1", "Premi per vedere", 360, 1455, Paint::RedBlack},
    {"Command2", "Premi per vedere", 2520, 1455, Paint::EvenOdd},
    {"Command3", "Premi per vedere", 4680, 1455, Paint::Half},
    {"Command4", "Premi per vedere le dozzine", 6960, 2175, Paint::Dozen},
    {"Command5", "Premi per vedere le colonne", 9720, 2175, Paint::Column},
}};

// The ranking buttons: run length and the markers each shows.
struct RankingButton {
  const char* name;
  const char* caption;
  // Has to divide 12, because the twelve result cells are shared out among 12 / runLength winners.
  int runLength;
  // Indices into kMarkers, and so into the Label12 array.
  int leftMarker, rightMarker;
  bool showsLabel13;  // the sixline marker, beside the sestine only
};
// The position in this table sets the row of the button (4800 + 480 * index) and is what its click
// handler passes on, so the markers' tops in kMarkers must follow the same order.
constexpr std::array<RankingButton, 6> kRankingButtons = {{
    {"Command43", "Premi per vedere i 12 numeri più probabili ", 1, 0, 1, false},
    {"Command44", "Premi per vedere  le 6 coppie di numeri consecutivi più probabili", 2, 2, 3, false},
    {"Command45", "Premi per vedere le 4 terzine più probabili di numeri consecutivi", 3, 4, 5, false},
    {"Command46", "Premi per vedere le 3 quartine più probabili di numeri consecutivi", 4, 6, 7, false},
    {"Command47", "Premi per vedere le 2 sestine più probabili di numeri consecutivi", 6, 8, 9, true},
    {"Command48", "Premi per vedere i 12 numeri consecutivi più probabili", 12, 10, 11, false},
}};

struct Marker {
  double left, top;
  forms::Colour back;
};
// Markers stand in pairs at the ends of a ranking button's row. Number 9 is the exception: it has
// the panel's own colour and stands a row lower, so the right-hand marker seen beside the sestine
// is Label13.
constexpr std::array<Marker, 12> kMarkers = {{
    {600, 4800, kNavy}, {7560, 4800, kNavy}, {600, 5280, kNavy}, {7560, 5280, kNavy},
    {600, 5760, kNavy}, {7560, 5760, kNavy}, {600, 6240, kNavy}, {7560, 6240, kNavy},
    {600, 6720, kNavy}, {7440, 7200, kPanelBlue}, {600, 7200, kNavy}, {7560, 7200, kNavy},
}};

constexpr const char* kRecordFull =
    "Registro pieno: 11000 giri. I numeri che seguono non vengono registrati.";

// Built in a lambda so that the italic flag can be set after construction while the font itself
// stays const.
const forms::Font kKeyFont = [] {
  forms::Font f = forms::font("News701 BT", 11.25);
  f.italic = true;
  return f;
}();

// A key press changes the record and refreshes the indicators and grids at once. Paint, arrow and
// rankings wait for their own buttons: a new spin wipes the paint, leaves the arrow as it is and
// leaves the ranking cells showing the result of the last request.
class Form82 final : public forms::Form {
 public:
  explicit Form82(forms::Run& run) : Form(run, "Form82") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("ROULETTE").client(12405, 8250).back(plain::DarkGreen);

    d.shape("Shape1").rect(120, 120, 12135, 3255).back(kPanelGreen).opaque();
    d.shape("Shape2").rect(120, 3480, 7935, 4695).back(kPanelBlue).opaque();
    d.shape("Shape3").rect(8400, 3480, 3855, 4335).back(plain::DarkGrey).opaque();

    designGrids(d);
    designGreySection(d);
    designStatistics(d);
  }

  // Every load starts from an empty record. The eleven separators are hidden here because design
  // creates them visible; a ranking turns on those it needs.
  void onLoad() override {
    emptyRecord(vars());
    for (int j = 0; j <= 10; ++j) Line1(j).setVisible(false);
  }

 private:
  RouletteVars& vars() { return run().vars<RouletteVars>(); }

  void designGrids(forms::Design& d) {
    for (int k = 1; k <= kGrids; ++k) {
      const int n = gridSide(k);
      const char* name = kGridTable[at(k - 1)].name;
      const double x0 = kGridTable[at(k - 1)].left;
      // Index 0 of each array is the heading, so the cells can be numbered from 1. The heading is
      // as wide as the whole row: n - 1 steps of 240 plus one cell of 255.
      d.label(name, 0).rect(x0, 240, 240 * (n - 1) + 255, 255).caption(std::to_string(gridCells(k)) + " numeri")
          .colours(kHighlightText, kPanelGreen).centred();
      for (int i = 1; i <= gridCells(k); ++i) {
        // Row by row from the top left: in grid 1 (n = 3) cell 5 gives row 1, column 1, the
        // middle.
        const int r = (i - 1) / n, c = (i - 1) % n;
        d.label(name, i).rect(x0 + 240 * c, 480 + 240 * r, 255, 255).border().centred()
            .back(isArrowCell(n, i) ? kLightGreen : kHighlightText);
      }
    }
    for (int e = 0; e < 12; ++e) {
      const LegendEntry& l = kLegend[at(e)];
      auto& s = d.label("Label8", e).rect(l.left, 2760, 735, 255).caption(l.caption).back(l.back).centred();
      if (l.fore != 0) s.fore(l.fore);
    }
    int tab = 1;
    for (const PaintButton& b : kPaintButtons) {
      // The paint value is copied into the handler, which runs long after the loop variable is
      // gone.
      d.button(b.name).rect(b.left, 3000, b.width, 255).caption(b.caption).tab(tab++)
          .onClickDo([this, p = b.paint] { paint(p); });
    }
    const forms::Font arrowFont = forms::font("MS Sans Serif", 12, true);
    // The two arrow buttons share one place and arrowMode shows one of them at a time. "off"
    // starts hidden because all cells start visible.
    d.button("Command53").rect(360, 1800, 495, 315).caption("on").font(arrowFont).tab(tab++)
        .onClickDo([this] { arrowMode(true); });
    d.button("Command54").rect(360, 1800, 495, 315).caption("off").font(arrowFont).tab(tab++).hidden()
        .onClickDo([this] { arrowMode(false); });
    d.button("Command42").rect(360, 2280, 3615, 375).caption("Istruzioni").font(forms::font("MS Sans Serif", 12))
        .tab(tab++).onClickDo([this] { common::openOver(*this, "Form84"); });
  }

  void designGreySection(forms::Design& d) {
    // Label1 is also the array of grid 1, whose cells end at index 8. Indices 9 and 10 are
    // therefore free for these two captions, and the cell loops, which stop at gridCells, do not
    // touch them.
    d.label("Label1", 9).rect(9840, 3600, 975, 255).caption("ultimo uscito").colours(kHighlightText, plain::DarkGrey)
        .centred().tab(330);
    d.label("Label9", 0).rect(9840, 3840, 975, 495).colours(kWhite, forms::sys::TitleBarText).border().centred()
        .font(forms::font("News701 BT", 21.75, true)).tab(329);
    const std::array<double, 5> lefts = {8880, 9480, 10080, 10680, 11280};
    // The text colour comes first in colours(). Index 1 is parity, whose yellow and magenta
    // grounds are bright, so it gets InfoText where the others get HighlightText.
    for (int k = 0; k < 5; ++k) {
      d.label("Label11", k).rect(lefts[at(k)], 4440, 495, 255)
          .colours(k == 1 ? forms::sys::InfoText : kHighlightText, kHighlightText).border().centred()
          .font(forms::font("Arial Black", 6.75)).weight(900);
    }
    d.label("Label9", 1).rect(9840, 7200, 975, 375).caption("0").colours(kWhite, forms::sys::TitleBarText).border().centred()
        .font(forms::font("Arial", 14.25)).tab(331);
    d.label("Label1", 10).rect(9960, 7560, 735, 255).caption("n. giri").colours(kHighlightText, plain::DarkGrey)
        .centred().tab(332);
    // A spin the full record refuses says so here, in the free corner of
    // the section.
    d.label("Label15").rect(8430, 3510, 1380, 900).colours(kWhite, kRed).border().centred()
        .font(forms::font("Arial", 6.75)).hidden();

    for (const Key& k : kKeys) {
      auto& key = d.button(k.name).rect(k.left, k.top, 375, 375).caption(std::to_string(k.number)).font(kKeyFont)
                      .tab(k.tab).onClickDo([this, n = k.number] { enterSpin(n); });
      // Design colours that a standard push button does not show.
      if (k.number == 0) key.back(kWhite);
      if (k.number == 2) key.back(kBlack);
    }
    d.button("Command50").rect(8400, 7920, 1695, 255).caption("Istruzioni").tab(357)
        .onClickDo([this] { common::openOver(*this, "Form83"); });
    d.button("Command51").rect(10560, 7920, 1695, 255).caption("Menu principale").tab(358)
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });
  }

  void designStatistics(forms::Design& d) {
    forms::Font cellFont = forms::font("News701 BT", 24);
    cellFont.italic = true;
    for (int i = 1; i <= 12; ++i)
      d.label("Label10", i).rect(600.0 * i, 3840, 615, 615).colours(kHighlightText, plain::DarkGreen).border().centred()
          .font(cellFont);
    for (int b = 0; b < 6; ++b) {
      const RankingButton& r = kRankingButtons[at(b)];
      d.button(r.name).rect(960, 4800 + 480 * b, 6495, 375).caption(r.caption).tab(350 + b)
          .onClickDo([this, b] { rankRunsOf(b); });
    }
    d.button("Command49").rect(2160, 7800, 3975, 255).caption("Istruzioni").tab(356)
        .onClickDo([this] { common::openOver(*this, "Form85"); });
    // The markers are clickable as well: each Label12 ranks the streets, whichever row it marks,
    // while Label13 ranks the sixlines.
    for (int m = 0; m < 12; ++m) {
      const Marker& k = kMarkers[at(m)];
      d.label("Label12", m).rect(k.left, k.top, 255, 375).back(k.back).hidden()
          .onClickDo([this] { rankStreetsInRow(); });
    }
    d.label("Label13").rect(7560, 6720, 255, 375).back(kNavy).hidden().onClickDo([this] { rankSixlinesInRow(); });
    d.label("Label14").rect(1440, 7200, 615, 375).back(kPanelBlue);
    for (int j = 0; j <= 10; ++j) {
      const double x = 1200 + 600.0 * j;
      d.line("Line1", j).line(x, 3600, x, 4680).borderColour(kSeparator).borderWidth(3);
    }
  }

  // ---- the keys ----

  void enterSpin(int n) {
    RouletteVars& v = vars();
    if (recordIsFull(v)) {
      recordFull.show(kRecordFull);
      return;
    }
    // Paint belongs to the number in a cell, not to the cell. Once a grid is full each spin moves
    // its numbers on by one cell, so old colours would end up under the wrong numbers.
    resetGridColours();
    Label9(0).setCaption(std::to_string(n));
    const auto looks = indicatorsFor(v, n);
    for (int k = 0; k < 5; ++k) {
      Label11(k).setBackColor(looks[at(k)].back);
      if (n == 0) Label11(k).setForeColor(kZeroText);
      Label11(k).setCaption(looks[at(k)].caption);
    }
    // The result can be ignored: a full record has returned above and the keys pass only 0 to 36.
    // The count and the grids below read the record, so they must come after this call.
    recordSpin(v, n);
    Label9(1).setCaption(std::to_string(v.SpinCount));
    refillHistoryGrids();
  }

  // Changes colours only, so an arrow that is switched on stays on through the next spins.
  void resetGridColours() {
    forEachCell([](forms::Control& cell, int, int) {
      cell.setBackColor(kPlainCell.back);
      cell.setForeColor(kPlainCell.fore);
    });
  }

  // Each grid shows the latest spins that fit, oldest first. After 10 spins the 8 cells of grid 1
  // show spins 3 to 10, while the larger grids show spins 1 to 10 and leave their other cells
  // untouched.
  void refillHistoryGrids() {
    const RouletteVars& v = vars();
    for (int k = 1; k <= kGrids; ++k) {
      // The type is spelled out because SpinCount is 16 bits wide and cells an int, which std::min
      // would not deduce to one type.
      const int cells = gridCells(k), shown = std::min<int>(v.SpinCount, cells);
      for (int i = 1; i <= shown; ++i)
        grid(k)(i).setCaption(std::to_string(v.SpinHistory[at(spinShownIn(v.SpinCount, cells, i))]));
    }
  }

  // Grid by grid, each cell 1..S in turn, with its grid and index.
  template <class F>
  void forEachCell(F f) {
    for (int k = 1; k <= kGrids; ++k)
      for (int i = 1; i <= gridCells(k); ++i) f(grid(k)(i), k, i);
  }
  // Grids count from 1, the array from 0.
  const forms::ArrayRef& grid(int k) const { return grids_[at(k - 1)]; }

  // ---- the grid buttons ----

  void paint(Paint p) {
    const RouletteVars& v = vars();
    forEachCell([&](forms::Control& cell, int, int) {
      if (const auto colours = paintFor(v, p, cell.caption())) {
        cell.setBackColor(colours->back);
        cell.setForeColor(colours->fore);
      }
    });
  }

  // Switching on only hides the cells off the arrow; those on it are visible already, since
  // nothing else hides cells. Switching off shows every cell again.
  void arrowMode(bool on) {
    Command53->setVisible(!on);
    Command54->setVisible(on);
    forEachCell([on](forms::Control& cell, int k, int i) {
      if (!on) cell.setVisible(true);
      else if (!isArrowCell(gridSide(k), i)) cell.setVisible(false);
    });
  }

  // ---- the rankings ----

  void rankRunsOf(int button) {
    const RankingButton& b = kRankingButtons[at(button)];
    const int m = b.runLength, passes = 12 / m;
    const auto winners = rankRuns(vars(), m, passes);
    for (int p = 0; p < passes; ++p) {
      // A pass without a winner leaves the captions of its cells as they were.
      if (!winners[at(p)]) continue;
      // The run of twelve writes its first number; the fill below the rest.
      const int written = m == 12 ? 1 : m;
      for (int i = 0; i < written; ++i) Label10(p * m + i + 1).setCaption(std::to_string(*winners[at(p)] + i));
    }
    if (m == 12 && winners[0]) {
      // Each cell takes the caption of the one before it plus 1, so the loop must run upwards: a
      // first number of 5 gives 5 to 16.
      for (int i = 1; i <= 11; ++i)
        Label10(i + 1).setCaption(std::to_string(forms::parseInt16(Label10(i).caption()).value + 1));
    }
    for (int j = 0; j <= 10; ++j) Line1(j).setVisible((j + 1) % m == 0);
    for (int k = 0; k < 12; ++k) Label12(k).setVisible(k == b.leftMarker || k == b.rightMarker);
    Label13->setVisible(b.showsLabel13);
  }

  // Fills all twelve cells and draws lines after cells 3, 6 and 9. The markers are left alone, so
  // they can be clicked again.
  void rankStreetsInRow() {
    const auto streets = rankStreets(vars());
    for (int i = 0; i < 12; ++i) Label10(i + 1).setCaption(std::to_string(streets[at(i)]));
    for (int j = 0; j <= 10; ++j) Line1(j).setVisible(j == 2 || j == 5 || j == 8);
  }

  void rankSixlinesInRow() {
    const auto sixlines = rankSixlines(vars());
    for (int i = 0; i < 6; ++i) Label10(i + 1).setCaption(std::to_string(sixlines[at(i)]));
    for (int j = 0; j <= 10; ++j) Line1(j).setVisible(j == 5);
  }

  // An ArrayRef is made from the form and a name, so the pack expansion builds one in place per
  // table entry, in table order: entry 0 refers to Label1.
  std::array<forms::ArrayRef, kGrids> grids_ = [this]<std::size_t... K>(std::index_sequence<K...>) {
    return std::array<forms::ArrayRef, kGrids>{forms::ArrayRef{*this, kGridTable[K].name}...};
  }(std::make_index_sequence<kGrids>{});
  // These names must match the strings given in design, since the handlers reach the controls
  // through them.
  forms::ArrayRef Label9{*this, "Label9"};
  forms::ArrayRef Label10{*this, "Label10"};
  forms::ArrayRef Label11{*this, "Label11"};
  forms::ArrayRef Label12{*this, "Label12"};
  forms::ArrayRef Line1{*this, "Line1"};
  forms::Ref Label13{*this, "Label13"};
  forms::Ref Command53{*this, "Command53"};
  forms::Ref Command54{*this, "Command54"};
  common::Refusal recordFull{*this, "Label15"};
};

}  // namespace

void registerRouletteWindow(forms::Registry& registry) { registry.add<Form82>("Form82"); }

}  // namespace games::roulette
