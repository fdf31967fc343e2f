#include "games/roulette/roulette.h"

#include "common/instruction_window.h"
#include "games/roulette/pictures.h"

namespace games::roulette {

namespace {

// The three instruction windows: the whole window's, the grids' and the
// statistics', whose picture box holds no picture.
common::InstructionWindowDesign inPictureBox(const char* name, const char* caption, double width, double height,
                                             const char* picture, double boxWidth, double boxHeight) {
  common::InstructionWindowDesign w;
  w.name = name;
  w.caption = caption;
  w.clientWidth = width;
  w.clientHeight = height;
  w.back = forms::sys::MenuText;
  w.picture = picture;
  w.pictureAsBackground = false;
  w.pictureControl = forms::Kind::PictureBox;
  w.pictureLeft = 120;
  w.pictureTop = 120;
  w.pictureWidth = boxWidth;
  w.pictureHeight = boxHeight;
  return w;
}

void registerInstructionWindows(forms::Registry& registry) {
  auto roulette = inPictureBox("Form83", "Istruzioni Roulette", 14025, 7620, pictures::kRouletteRules, 11895, 7455);
  roulette.buttonLeft = 12120;
  roulette.buttonTop = 6720;
  roulette.buttonWidth = 1815;
  roulette.buttonHeight = 735;
  roulette.buttonFont = forms::font("MS Sans Serif", 13.5, true);

  auto grids = inPictureBox("Form84", "Istruzioni griglie", 14355, 8115, pictures::kGridRules, 11775, 7935);
  grids.buttonLeft = 12000;
  grids.buttonTop = 7320;
  grids.buttonWidth = 2295;
  grids.buttonHeight = 735;
  grids.buttonFont = forms::font("MS Sans Serif", 12, true);

  auto statistics = inPictureBox("Form85", "Istruzioni Roulette ", 12045, 8205, "", 11775, 7215);
  statistics.left = 150;
  statistics.top = 480;
  statistics.buttonLeft = 4440;
  statistics.buttonTop = 7560;
  statistics.buttonWidth = 3255;
  statistics.buttonHeight = 495;
  statistics.buttonFont = forms::font("MS Sans Serif", 12, true);

  for (const auto& w : {roulette, grids, statistics}) common::registerInstructionWindow(registry, w);
}

}  // namespace

void registerWindows(forms::Registry& registry) {
  registerRouletteWindow(registry);
  registerInstructionWindows(registry);
}

}  // namespace games::roulette
