// Form1, the championship page: one row per day of the week, each opening
// that day's game. Its load opens the symbol hunt, which stays behind it.

#include <array>

#include "common/handover.h"
#include "common/picture_button.h"
#include "common/portfolio_mode.h"
#include "forms/form.h"
#include "forms/run.h"
#include "pictures/championship.h"
#include "shell/pictures.h"
#include "shell/shell_windows.h"

namespace shell {

namespace {

struct DayRow {
  const char* caption;
  double labelLeft, labelWidth;
  const char* window;  // the day's game; null: Sunday, whose game is already open
};

// Sunday first; the labels' lefts and widths differ so that all seven
// captions centre on one line.
constexpr std::array<DayRow, 7> kDays = {{
    {"Domenica 7 Giugno", 240, 2895, nullptr},
    {"Lunedì 8 Giugno", 360, 2655, "Form48"},
    {"Martedì 9 Giugno", 240, 2895, "Form58"},
    {"Mercoledì 10 Giugno", 240, 2895, "Form6"},
    {"Giovedì 11 Giugno", 360, 2655, "Form24"},
    {"Venerdì 12 Giugno", 360, 2655, "Form31"},
    {"Sabato 13 Giugno", 360, 2655, "Form39"},
}};

// Tab order: Sunday's box and button, the other boxes, the other buttons.
constexpr std::array<int, 7> kBoxTab = {0, 2, 3, 4, 5, 6, 7};
constexpr std::array<int, 7> kButtonTab = {1, 8, 9, 10, 11, 12, 13};

namespace plain = forms::plain;
constexpr forms::Colour kPresentation = 0x0080FFFF;

class Form1 final : public forms::Form {
 public:
  explicit Form1(forms::Run& run) : Form(run, "Form1") {}

 protected:
  void design(forms::Design& d) override {
    d.caption("Campionato GIROLANDIA 2020").back(plain::Black).client(14670, 10080);
    const auto arial = [](double size) { return forms::font("Arial", size, true); };

    common::pictureButton(d.image("Image5").rect(240, 120, 9015, 1695).picture(::pictures::kChampionshipBanner))
        .border()
        .onClickDo([this] { run().openWebPage(forms::WebPage::Organiser); });
    d.label("Label1", 9).rect(240, 1920, 9015, 495).caption("Campionato 2020").colours(0x0080C0FF, plain::Black)
        .font(arial(21.75)).centred();
    d.label("Label1", 0).rect(360, 2880, 8895, 495).caption("Presentazione").back(kPresentation)
        .font(arial(21.75)).centred();
    d.label("Label1", 8).rect(360, 9240, 8895, 495).caption("Classifica ").back(kPresentation)
        .font(arial(21.75)).centred();
    common::pictureButton(d.image("Image2").rect(9600, 120, 4815, 3015)).border();
    common::pictureButton(d.image("Image1").rect(9600, 3360, 4815, 3135)).border();
    common::pictureButton(d.image("Image3").rect(9600, 6720, 4815, 3135)).border();

    for (int day = 1; day <= 7; ++day) {
      const DayRow& row = kDays[static_cast<std::size_t>(day - 1)];
      const double top = 3960 + 720 * (day - 1);
      const std::string n = std::to_string(day);
      d.label("Label1", day).rect(row.labelLeft, top, row.labelWidth, 375).caption(row.caption)
          .colours(0x00C0FFFF, plain::Black).font(arial(14.25)).centred();
      d.textBox("Text" + n).rect(3120, top, 2055, 375).text("XXXXX").centred().font(arial(12))
          .tab(kBoxTab[static_cast<std::size_t>(day - 1)]);
      d.button("Command" + n).rect(5640, top, 3615, 375).caption("Digita il codice e clicca qui").font(arial(12))
          .tab(kButtonTab[static_cast<std::size_t>(day - 1)])
          .onClickDo([this, day] { openDayGame(day); });
    }
  }

  void onLoad() override { run().form("Form4").Show(); }

 private:
  // Whatever the day's code box holds, the button opens that day's game.
  void openDayGame(int day) {
    const DayRow& row = kDays[static_cast<std::size_t>(day - 1)];
    if (!row.window) {
      Hide();
      return;
    }
    if (day == 7) common::portfolioMode(run()) = 3;
    common::openAndHide(*this, row.window);
  }
};

}  // namespace

void registerChampionshipPage(forms::Registry& registry) { registry.add<Form1>("Form1"); }

}  // namespace shell
