// Form31, NUOVO TOTOGOL: five filters of seven numbers with their min and max,
// the valid-filter range, and "Colonna da giocare" that searches for a column
// of seven numbers within 24300 attempts. All its state is in its boxes.

#include <array>
#include <string>

#include "betting/betting.h"
#include "betting/totogol.h"
#include "common/generate_and_test.h"
#include "common/handover.h"
#include "common/refusal.h"
#include "forms/form.h"
#include "forms/run.h"
#include "forms/text.h"

namespace betting {

namespace {

using namespace totogol;

namespace plain = forms::plain;
constexpr forms::Colour kBrightGreen = 0x0000C000;

struct FilterFrame {
  double left;
  double boxLeft;
  forms::Colour back;
  // Label1 elements do not follow one pattern: in the second frame "min." is element 3 and "max"
  // is 2, so both are listed for each frame.
  int minLabel, maxLabel;  // elements of Label1
};
constexpr std::array<FilterFrame, kFilters> kFrames = {{
    {120, 720, plain::Green, 0, 1},
    {1920, 720, plain::Green, 3, 2},
    {3720, 840, plain::Green, 4, 5},
    {5520, 840, plain::DarkGreen, 7, 6},
    {7320, 840, plain::DarkGreen, 8, 9},
}};

// The "0" buttons of "Filtro 2" to "Filtro 5", on the window over their frames.
struct ZeroButton {
  const char* name;
  double left;
  // Counts from 0, so 1 here means the frame captioned "Filtro 2".
  int filter;
};
constexpr std::array<ZeroButton, 4> kZeroButtons = {{
    {"Command2", 2760, 1}, {"Command3", 4680, 2}, {"Command7", 6480, 3}, {"Command8", 8280, 4}}};

constexpr const char* kGiveUp = "Nessuna colonna valida in 24300 tentativi: allarga i filtri.";

std::string boxName(int box) {
  // The two valid-range boxes are handled first because the division below would place box 45 in a
  // sixth filter. For the rest, box 13 gives 13 / 9 + 1 = 2 and 13 % 9 = 4, so it reads "Filtro 2,
  // riga 5".
  if (box == kValidMin) return "Filtri validi, min.";
  if (box == kValidMax) return "Filtri validi, max";
  const std::string filter = "Filtro " + std::to_string(box / 9 + 1);
  const int place = box % 9;
  if (place == 7) return filter + ", min.";
  if (place == 8) return filter + ", max";
  return filter + ", riga " + std::to_string(place + 1);
}

// A press on "Colonna da giocare" copies all boxes into texts, lets normalise correct them, shows
// the corrected values and then searches with the resulting settings. The 47 boxes form one Text1
// array, so the box index functions of totogol.h tie together the layout, the reading and the
// error names.
class Form31 final : public forms::Form {
 public:
  explicit Form31(forms::Run& run) : Form(run, "Form31") {}

 protected:
  void design(forms::Design& d) override {
    d.caption(" NUOVO TOTOGOL").client(10980, 8730).position(1500, 1320).back(plain::Green);
    // Declared first, so that it comes first in the tab order and holds the
    // focus when the window opens, and every tab index stays unique.
    d.button("Command4").rect(9120, 5520, 1335, 855).caption("Colonna da giocare").font("MS Sans Serif", 9.75)
        .onClickDo([this] { generate(); });

    for (int f = 0; f < kFilters; ++f) {
      const FilterFrame& ff = kFrames[static_cast<std::size_t>(f)];
      d.frame("Frame1", f).rect(ff.left, 240, 1575, 6135).caption("Filtro " + std::to_string(f + 1))
          .colours(plain::White, ff.back).font("MS Sans Serif", 12);
      // Lives for one pass of the loop, so each filter's boxes and captions land in that filter's
      // own frame.
      auto in = d.inside("Frame1", f);
      for (int r = 0; r < kRows; ++r) box(d, numberBox(f, r), ff.boxLeft, 480 + 480 * r, "0");
      box(d, minBox(f), ff.boxLeft, 4680, "0");
      box(d, maxBox(f), ff.boxLeft, 5400, "0");
      d.label("Label1", ff.minLabel).rect(120, 4800, 495, 375).caption("min.").colours(plain::White, ff.back)
          .font("MS Sans Serif", 9.75, true);
      d.label("Label1", ff.maxLabel).rect(120, 5520, 495, 375).caption("max").colours(plain::White, ff.back)
          .font("MS Sans Serif", 9.75, true);
      // Only the first filter has its "0" button inside the frame; the other four are placed on
      // the window by the next loop.
      if (f == 0)
        d.button("Command1").rect(840, 4200, 255, 255).caption("0").onClickDo([this] { clearNumbers(0); });
    }
    for (const ZeroButton& z : kZeroButtons) {
      // Copied to a local so that the handler can keep the number by value for later clicks.
      const int filter = z.filter;
      d.button(z.name).rect(z.left, 4440, 255, 255).caption("0").onClickDo([this, filter] { clearNumbers(filter); });
    }

    d.frame("Frame2").rect(120, 6600, 6975, 1935).caption("Filtri validi").colours(plain::White, plain::Green)
        .font("MS Sans Serif", 18);
    {
      auto in = d.inside("Frame2");
      d.textBox("Text1", kValidMin).rect(1560, 840, 975, 555).text("5").back(plain::LightGreen).centred()
          .font("MS Sans Serif", 18);
      d.textBox("Text1", kValidMax).rect(4680, 840, 975, 555).text("5").back(plain::LightGreen).centred()
          .font("MS Sans Serif", 18);
      d.label("Label1", 10).rect(720, 960, 735, 495).caption("min.").colours(plain::White, plain::Green)
          .font("MS Sans Serif", 13.5, true).centred();
      d.label("Label1", 11).rect(3840, 960, 735, 495).caption("max").colours(plain::White, plain::Green)
          .font("MS Sans Serif", 13.5, true).centred();
    }

    for (int k = 1; k <= kRows; ++k)
      d.label("Label141", k).rect(9360, 360 + 720 * (k - 1), 855, 615).colours(plain::White, kBrightGreen).border()
          .centred().font("Arial Rounded MT Bold", 24, true);
    d.label("Label114", 0).rect(10560, 240, 375, 255).back(kBrightGreen).border();
    d.button("Command5").rect(7440, 6840, 3015, 615).caption("ISTRUZIONI")
        .onClickDo([this] { common::openOver(*this, "Form36"); });
    d.button("Command6").rect(7440, 7800, 3015, 615).caption("Torna al menu principale")
        .onClickDo([this] { common::replaceUnloadingFirst(*this, "Form61"); });

    // Says why a press found no column, or which box it could not read.
    d.label("Label2").rect(7440, 6405, 3015, 405).colours(plain::White, plain::Red).centred()
        .font("MS Sans Serif", 8.25, true).hidden();
  }

 private:
  static void box(forms::Design& d, int index, double left, double top, const char* text) {
    d.textBox("Text1", index).rect(left, top, 495, 495).text(text).back(plain::LightGreen).centred()
        .font("MS Sans Serif", 13.5);
  }

  // Resets the seven numbers only; the filter's min and max keep what the user typed.
  void clearNumbers(int filter) {
    for (int r = 0; r < kRows; ++r) Text1(numberBox(filter, r)).setText("0");
  }

  void generate() {
    notice.hide();
    Texts texts;
    for (int i = 0; i < kBoxes; ++i) texts[static_cast<std::size_t>(i)] = Text1(i).text();
    const Normalised n = normalise(texts);
    // Leaves before any box or result label is changed, so the user finds the typed text as it was
    // and can correct the named box.
    if (n.badBox >= 0) return notice.notAWholeNumber(boxName(n.badBox));

    // The old column is cleared before the search, so if no column is found the seven labels stay
    // empty.
    for (int k = 1; k <= kRows; ++k) Label141(k).setCaption("");
    // Writes the corrected texts back, so that the boxes show the values the search really uses: a
    // max typed as 9 in a filter appears as 7.
    for (int i = 0; i < kBoxes; ++i) Text1(i).setText(n.texts[static_cast<std::size_t>(i)]);

    // Label2 may still hold the text of an earlier refusal. It is also the panel given to the
    // search below, so the give-up sentence has to be in place before the search starts.
    Label2->setCaption(kGiveUp);
    common::SearchSettings s;
    s.budget = kBudget;
    s.bar = {&Label114(0), 0, 0.3358};
    s.panel = &*Label2;
    Column column{};
    const auto outcome = common::runSearch(run(), s, [&] {
      column = drawColumn(run().random());
      // The valid-filter range gives a single yes or no with no one filter to blame, so a refused
      // column is reported as kUncounted and no counters are set up.
      return accepted(column, n.settings) ? common::kPass : common::kUncounted;
    });
    if (!outcome.found) return;
    // Labels count from 1 and the column from 0; the numbers appear in the order drawn, which
    // filters 1 to 3 depend on.
    for (int k = 1; k <= kRows; ++k)
      Label141(k).setCaption(forms::formatInt(column[static_cast<std::size_t>(k - 1)]));
  }

  forms::ArrayRef Text1{*this, "Text1"};
  forms::ArrayRef Label141{*this, "Label141"};
  forms::ArrayRef Label114{*this, "Label114"};
  forms::Ref Label2{*this, "Label2"};
  // Label2 says either why a press was refused or that its search gave up.
  common::Refusal notice{*this, "Label2"};
};

}  // namespace

void registerTotogol(forms::Registry& registry) { registry.add<Form31>("Form31"); }

}  // namespace betting
