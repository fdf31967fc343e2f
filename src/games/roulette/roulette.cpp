#include "games/roulette/roulette.h"

#include "common/instruction_window.h"
#include "games/roulette/pictures.h"

namespace games::roulette {

namespace {

// The three instruction windows: the whole window's, the grids' and the
// statistics', whose picture box holds no picture. Each holds its picture
// box at 120, 120, first in the tab order, and its button "Nascondi
// istruzioni" in a bold font.
struct Row {
  const char* name;
  const char* caption;
  double width, height;
  const char* picture;
  double boxWidth, boxHeight;
  double buttonLeft, buttonTop, buttonWidth, buttonHeight, buttonPoints;
  double left = 0, top = 0;  // where the design places it; 0, 0: centred
};
constexpr Row kWindows[] = {
    {"Form83", "Istruzioni Roulette", 14025, 7620, pictures::kRouletteRules, 11895, 7455, 12120, 6720, 1815, 735, 13.5},
    {"Form84", "Istruzioni griglie", 14355, 8115, pictures::kGridRules, 11775, 7935, 12000, 7320, 2295, 735, 12},
    {"Form85", "Istruzioni Roulette ", 12045, 8205, "", 11775, 7215, 4440, 7560, 3255, 495, 12, 150, 480},
};

void registerInstructionWindows(forms::Registry& registry) {
  for (const Row& r : kWindows) {
    common::InstructionWindowDesign w;
    w.name = r.name;
    w.caption = r.caption;
    w.clientWidth = r.width;
    w.clientHeight = r.height;
    w.back = forms::sys::MenuText;
    w.picture = r.picture;
    w.pictureAsBackground = false;
    w.pictureControl = forms::Kind::PictureBox;
    w.pictureTakesFocus = true;
    w.pictureWidth = r.boxWidth;
    w.pictureHeight = r.boxHeight;
    w.buttonLeft = r.buttonLeft;
    w.buttonTop = r.buttonTop;
    w.buttonWidth = r.buttonWidth;
    w.buttonHeight = r.buttonHeight;
    w.buttonFont = forms::font("MS Sans Serif", r.buttonPoints, true);
    w.left = r.left;
    w.top = r.top;
    common::registerInstructionWindow(registry, w);
  }
}

}  // namespace

void registerWindows(forms::Registry& registry) {
  registerRouletteWindow(registry);
  registerInstructionWindows(registry);
}

}  // namespace games::roulette
