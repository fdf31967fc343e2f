// Form7, LOTTO "Ruota Singola": five columns of filter boxes, the button
// that searches for five numbers within 50000 attempts, the result boxes,
// the give-up panel and five "Istruzioni" buttons, two of which open
// instruction windows and three sub-menus over the window.

#include <array>
#include <string>

#include "betting/betting.h"
#include "betting/betting_vars.h"
#include "betting/lotto.h"
#include "common/generate_and_test.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace lotto;

// Colours are written blue, green, red from the high byte down, so C0 in the lowest byte is a red.
constexpr forms::Colour kDarkRed = 0x000000C0;
namespace plain = forms::plain;

std::size_t at(int i) { return static_cast<std::size_t>(i); }
std::string str(int i) { return std::to_string(i); }

// The caption boxes beside the cadences run from Text2(17) for 0 down to
// Text2(9) for 8; 9 has Text2(18).
int cadenceCaptionBox(int c) { return c == 9 ? 18 : 17 - c; }
// The two columns of Frame1: decades, then cadences.
struct DecadesColumn {
  int frame;
  const char* caption;
  double top, height;
  // Label1 is one array across the whole form, so each heading needs an index of its own. The
  // second column has 3 for min. and 2 for max, so the indexes cannot be derived from the column
  // number.
  int minHeading, maxHeading;
  const char* minBox;
  const char* maxBox;
  int rows;
  // Turns a row into its Text2 index. The decades take 0..8 and the cadences 9..18, so both
  // columns share the array without a clash.
  int (*captionBox)(int row);
};
constexpr std::array<DecadesColumn, 2> kDecadesColumns = {{
    {0, "Quantità decine", 480, 2895, 0, 1, "Text1", "Text3", kDecades, [](int d) { return d; }},
    {1, "Quantità cadenze", 3600, 3135, 3, 2, "Text10", "Text11", kCadences, cadenceCaptionBox},
}};

// The divisor caption boxes have no element 9.
int divisorCaptionBox(int row) { return row <= 8 ? row : row + 1; }

// design lays out the controls and attaches the button handlers. A press of Command4 then runs
// generate, which reads the boxes into a local Settings, searches, and writes the play to Text8.
// The filter values live in the boxes alone and are read afresh at each press.
class Form7 final : public forms::Form {
 public:
  explicit Form7(forms::Run& run) : Form(run, "Form7") {}

 protected:
  // The names and indexes given here are the keys by which readSettings, generate and the members
  // at the end of the class find their controls, so renumbering a box means changing both sides.
  void design(forms::Design& d) override {
    d.caption("Ruota Singola").client(13875, 7890).position(120, 435).back(kDarkRed);
    const forms::Font defaultFont = forms::font("MS Sans Serif", 8.25);

    frame(d.frame("Frame1").rect(120, 120, 1815, 7335).caption("Decine - Cadenze"));
    {
      // The braces set how long the object from inside lives: controls made in that time belong to
      // Frame1, and those made under in2 to the inner Frame2. Coordinates therefore start from the
      // frame's corner.
      auto in = d.inside("Frame1");
      for (const DecadesColumn& col : kDecadesColumns) {
        frame(d.frame("Frame2", col.frame).rect(120, col.top, 1575, col.height).caption(col.caption));
        auto in2 = d.inside("Frame2", col.frame);
        heading(d.label("Label1", col.minHeading).rect(600, 240, 375, 255).caption("min."));
        heading(d.label("Label1", col.maxHeading).rect(1080, 240, 375, 255).caption("max"));
        for (int k = 0; k < col.rows; ++k) {
          // Rows are 240 apart while the boxes are 285 high, so neighbours overlap by 45. The last
          // cadence row ends at 480 + 240 * 9 + 285 = 2925, inside the frame's 3135.
          const double top = 480 + 240 * k;
          captionBox(d.textBox("Text2", col.captionBox(k)).rect(120, top, 375, 285).text(str(k)).font(defaultFont));
          // A class can hold from none to five of the play's numbers, so the starting 0 and 5
          // refuse nothing.
          d.textBox(col.minBox, k).rect(600, top, 375, 285).text("0").centred().font(defaultFont);
          d.textBox(col.maxBox, k).rect(1080, top, 375, 285).text("5").centred().font(defaultFont);
        }
      }
      d.button("Command1", 0).rect(120, 6960, 1575, 255).caption("Istruzioni")
          .onClickDo([this] { common::openOver(*this, "Form8"); });
    }

    frame(d.frame("Frame3").rect(2280, 120, 1935, 7335).caption("Presenza numeri"));
    {
      auto in = d.inside("Frame3");
      const forms::Font big = forms::font("MS Sans Serif", 13.5);
      // Even k goes left and odd k right, two to a row: k = 5 lands at left 1080, top 480 + 600 *
      // 2 = 1680.
      for (int k = 0; k < kPresenceBoxes; ++k)
        d.textBox("Text4", k).rect(k % 2 == 0 ? 120 : 1080, 480 + 600 * (k / 2), 735, 495).text("0").centred()
            .font(big);
      heading(d.label("Label1", 5).rect(240, 5640, 495, 375).caption("min.")).font("MS Sans Serif", 12);
      heading(d.label("Label1", 4).rect(1200, 5640, 495, 375).caption("max")).font("MS Sans Serif", 12);
      // Elements 16 and 17 of the same array are the bounds, not numbers to look for; readSettings
      // stops its loop at 15 and reads these two apart.
      d.textBox("Text4", 16).rect(120, 6120, 735, 495).text("0").centred().font(big);
      d.textBox("Text4", 17).rect(1080, 6120, 735, 495).text("5").centred().font(big);
      d.button("Command2").rect(120, 6960, 1695, 255).caption("Istruzioni")
          .onClickDo([this] { common::openOver(*this, "Form9"); });
    }

    frame(d.frame("Frame4").rect(4560, 120, 1935, 7335).caption("Numeri divisibili"));
    {
      auto in = d.inside("Frame4");
      const forms::Font twelve = forms::font("MS Sans Serif", 12);
      heading(d.label("Label1", 6).rect(720, 360, 495, 255).caption("min."));
      heading(d.label("Label1", 7).rect(1320, 360, 495, 255).caption("max"));
      for (int r = 0; r < kDivisors; ++r) {
        const double top = 720 + 480 * r;
        // The row and the box index part ways after row 8: row 9, divisor 12, has caption box 10,
        // while its min. and max boxes keep the plain row index 9.
        captionBox(d.textBox("text5", divisorCaptionBox(r)).rect(120, top, 495, 420).text(str(kDivisorValues[at(r)]))
                       .font(twelve));
        d.textBox("Text6", r).rect(720, top, 495, 420).text("0").centred().font(twelve);
        d.textBox("Text7", r).rect(1320, top, 495, 420).text("5").centred().font(twelve);
      }
      d.button("Command3").rect(120, 6960, 1695, 255).caption("Istruzioni")
          .onClickDo([this] { common::openOver(*this, "Form10"); });
    }

    frame(d.frame("Frame5").rect(6840, 120, 3735, 7335).caption("Gruppi di 5 numeri"));
    {
      auto in = d.inside("Frame5");
      const forms::Font small = forms::font("MS Sans Serif", 9.75);
      heading(d.label("Label1", 9).rect(2400, 360, 495, 255).caption("min.")).font(small);
      heading(d.label("Label1", 8).rect(3120, 360, 495, 255).caption("max")).font(small);
      // g counts from 1 here. Text6 and Text7 already hold the divisor rows at 0..11, so the
      // groups go on at g + 11: group 1 has element 12 and group 9 element 20.
      for (int g = 1; g <= kGroups; ++g) {
        const double top = 600 + 600 * (g - 1);
        for (int j = 0; j < kGroupSize; ++j)
          d.textBox("Text9", kGroupSize * (g - 1) + j).rect(120 + 360 * j, top, 375, 375).text("0").centred()
              .font(small);
        d.textBox("Text6", g + 11).rect(2400, top, 495, 375).text("0").centred().font(small);
        d.textBox("Text7", g + 11).rect(3120, top, 495, 375).text("5").centred().font(small);
      }
      d.button("Command9").rect(120, 6840, 3495, 375).caption("Istruzioni").font(small)
          .onClickDo([this] { common::openOver(*this, "Form11"); });
    }

    for (int i = 0; i < kNumbers; ++i)
      d.textBox("Text8", i).rect(10680, 360 + 720 * i, 735, 615).centred().font("Arial", 20.25, true);
    // generate hands this label to runSearch as the progress bar.
    d.label("Label2").rect(12840, 360, 855, 255).caption("00000").colours(forms::sys::HighlightText, 0x00000080)
        .border().centred();
    d.button("Command4").rect(10680, 3960, 2055, 615).caption("NUMERI DA GIOCARE").font("Arial", 11.25, true)
        .onClickDo([this] { generate(); });
    d.button("Command6").rect(10680, 6240, 3135, 735).caption("Istruzioni").font("MS Sans Serif", 13.5)
        .onClickDo([this] { common::openOver(*this, "Form12"); });
    d.button("Command5").rect(10680, 7080, 3135, 375).caption("Torna al menu principale")
        .font("Arial", 9.75, true)
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });
    d.label("Label24").rect(120, 7560, 13695, 375)
        .caption("Programma offerto da Cartoleria Il Quadrifoglio - Via Roma 12, Tarmisa - Tel. 0123 456789")
        .colours(0x00C0C0FF, kDarkRed).centred().font("Arial Rounded MT Bold", 9.75);

    // Listed after Command6, so the panel lies over it while it shows.
    d.frame("Frame6").rect(10680, 5640, 3135, 1335).caption("PARAMETRI TROPPO STRETTI.")
        .colours(plain::Yellow, plain::Red)
        .font("Arial Black", 8.25).hidden();
    {
      auto in = d.inside("Frame6");
      const forms::Font counter = forms::font("MS Sans Serif", 9.75, true);
      d.label("Label158", 0).rect(120, 240, 1575, 255).caption("Decine - Cadenze").colours(plain::Black, plain::Red)
          .centred();
      d.label("Label157", 0).rect(2040, 240, 975, 255).colours(plain::Yellow, plain::Red).centred().font(counter);
      d.label("Label156", 1).rect(120, 480, 1455, 255).caption("Presenza numeri").colours(plain::Yellow, plain::Red)
          .centred();
      d.label("Label155", 1).rect(2040, 480, 975, 255).colours(plain::Yellow, plain::Red).centred().font(counter);
      d.label("Label154", 2).rect(120, 720, 1575, 255).caption("Numeri divisibili").colours(plain::Yellow, plain::Red)
          .centred();
      d.label("Label153", 2).rect(2040, 720, 975, 255).colours(plain::Yellow, plain::Red).centred().font(counter);
      d.label("Label154", 0).rect(120, 960, 1575, 255).caption("Gruppi di 5 numeri").colours(plain::Yellow, plain::Red)
          .centred();
      d.label("Label153", 1).rect(2040, 960, 975, 255).colours(plain::Yellow, plain::Red).centred().font(counter);
    }

    // A press refused for a box that cannot be read says why here, in the
    // panel's place; the next press hides it.
    d.frame("Frame7").rect(10680, 5640, 3135, 1335).caption("VALORE NON VALIDO.").colours(plain::Yellow, plain::Red)
        .font("Arial Black", 8.25).hidden();
    {
      auto in = d.inside("Frame7");
      d.label("Label159").rect(120, 300, 2895, 915).colours(plain::Yellow, plain::Red).centred()
          .font("MS Sans Serif", 9.75, true);
    }
  }

 private:
  static forms::ControlSpec& frame(forms::ControlSpec& f) {
    return f.colours(plain::White, kDarkRed).font("MS Sans Serif", 8.25);
  }
  // Like the other two helpers, returns the spec it was given, so a caller can go on chaining; the
  // headings of Frame3 set their larger font that way.
  static forms::ControlSpec& heading(forms::ControlSpec& l) { return l.colours(plain::White, kDarkRed).centred(); }
  // Text boxes used as fixed captions: nothing reads them.
  static forms::ControlSpec& captionBox(forms::ControlSpec& t) { return t.colours(plain::White, kDarkRed).centred(); }

  bool read(const char* box, int i, std::int16_t& value, const std::string& name) {
    return refusal.readWhole(control(box, i), value, name);
  }
  // The second box is not read once the first has failed, so a single box is reported. b may then
  // be half filled, which does no harm because generate drops the settings after a failure.
  bool readBounds(const char* minBox, const char* maxBox, int i, Bounds& b, const std::string& name) {
    return read(minBox, i, b.min, name + ", min.") && read(maxBox, i, b.max, name + ", max");
  }

  // Every box the search reads, before anything on the window changes.
  bool readSettings(Settings& s) {
    // The order of the reads decides which box is named when several are unreadable. A min. above
    // its max is taken as it stands: no count satisfies such bounds, so the filter refuses
    // whatever play reaches it.
    for (int k = 0; k < kDecades; ++k)
      if (!readBounds("Text1", "Text3", k, s.decades[at(k)], "Decina " + str(k))) return false;
    for (int c = 0; c < kCadences; ++c)
      if (!readBounds("Text10", "Text11", c, s.cadences[at(c)], "Cadenza " + str(c))) return false;
    for (int k = 0; k < kPresenceBoxes; ++k)
      if (!read("Text4", k, s.presence[at(k)], "Presenza numeri, casella " + str(k + 1))) return false;
    if (!read("Text4", 16, s.presenceBounds.min, "Presenza numeri, min.") ||
        !read("Text4", 17, s.presenceBounds.max, "Presenza numeri, max"))
      return false;
    for (int r = 0; r < kDivisors; ++r)
      if (!readBounds("Text6", "Text7", r, s.divisors[at(r)], "Divisibili per " + str(kDivisorValues[at(r)])))
        return false;
    for (int g = 1; g <= kGroups; ++g) {
      for (int j = 0; j < kGroupSize; ++j) {
        // Serves both as box index and as place in groupNumbers, laid out as groupCount expects:
        // group 2, number 3 is k = 5 * 1 + 2 = 7, which groupCount reaches with group 1 and j = 2.
        const int k = kGroupSize * (g - 1) + j;
        if (!read("Text9", k, s.groupNumbers[at(k)], "Gruppo " + str(g) + ", numero " + str(j + 1))) return false;
      }
      if (!readBounds("Text6", "Text7", g + 11, s.groups[at(g - 1)], "Gruppo " + str(g))) return false;
    }
    return true;
  }

  void generate() {
    // Hidden before the reads, so that a message still showing afterwards belongs to this press.
    // When a read fails, the return comes before the search and Text8 keeps the play it had.
    refusal.hide();
    Settings settings;
    if (!readSettings(settings)) return;

    common::SearchSettings s;
    s.budget = kBudget;
    s.bar = {&*Label2, 285, 0.1008, common::BarWrite::AfterStep, true, true};
    s.counters = kCounters;
    s.panel = &*Frame6;
    // One label for each Counter value, in the order of that enum, because the number returned by
    // firstRefusingFilter selects the counter. The indexes do not follow that order: divisibility
    // is Label153(2), the groups Label153(1).
    s.counterLabels = {&Label157(0), &Label155(1), &Label153(2), &Label153(1)};

    // A reference into the variables shared through the run, so each attempt that reaches the
    // presence filter overwrites PresenceCount. After the press it holds the count of the last
    // such play, found or not.
    std::int16_t& presence = run().vars<BettingVars>().PresenceCount;
    // Declared outside the lambda, which fills it by reference, so that the last play drawn is
    // still there when runSearch returns. When outcome.found is true that is the accepted play.
    Play play{};
    const auto outcome = common::runSearch(run(), s, [&] {
      play = drawPlay(run().random());
      return firstRefusingFilter(play, settings, presence);
    });
    // A give-up leaves the boxes with the last play found: the panel says this
    // press found none.
    if (!outcome.found) return;
    for (int i = 0; i < kNumbers; ++i) Text8(i).setText(forms::formatInt(play[at(i)]));
  }

  // Each member finds its control by name, which has to match the one used in design; for the
  // arrays the index is given at the call, as in Text8(i).
  forms::ArrayRef Text8{*this, "Text8"};
  forms::Ref Label2{*this, "Label2"};
  forms::ArrayRef Label153{*this, "Label153"};
  forms::ArrayRef Label155{*this, "Label155"};
  forms::ArrayRef Label157{*this, "Label157"};
  forms::Ref Frame6{*this, "Frame6"};
  common::Refusal refusal{*this, "Label159", "Frame7"};
};

}  // namespace

// Form7 is local to this file, so this entry is what lets other windows open it by its name.
void registerLotto(forms::Registry& registry) { registry.add<Form7>("Form7"); }

}  // namespace betting
