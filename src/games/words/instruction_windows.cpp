// The instruction windows of the word games: ZIRUVU DURIZ's rules (Form69),
// the photo steps that ZIRUVU DURIZ and the letter game share (Form67), and
// PAROLE's rules (Form81).

#include <array>

#include "common/instruction_window.h"
#include "games/words/pictures.h"
#include "games/words/words_windows.h"

namespace games::words {

// The windows are described as data and registered in one loop, so a further window needs an entry
// and a larger array size. Designated initialisers must keep the order in which the struct
// declares its fields.
void registerInstructionWindows(forms::Registry& registry) {
  using common::InstructionWindowDesign;
  // Used by the first two windows; Form81 names no button font and keeps the default.
  const forms::Font small = forms::font("MS Sans Serif", 9.75, true);
  // Form81 alone turns off the background picture and shows it in a PictureBox instead. That box
  // ends at 120 + 5175 = 5295, above the button at 5520.
  const std::array<InstructionWindowDesign, 3> windows = {{
      {.name = "Form69", .caption = "Istruzioni gioco ZIRUVU DURIZ", .clientWidth = 16320, .clientHeight = 9360,
       .back = forms::sys::ButtonText, .picture = pictures::kZiruvuRules, .buttonLeft = 120, .buttonTop = 8760,
       .buttonWidth = 4335, .buttonHeight = 375, .buttonFont = small},
      {.name = "Form67", .caption = "Come inviare la foto", .clientWidth = 14010, .clientHeight = 4500,
       .back = forms::sys::ButtonText, .picture = pictures::kPhotoSteps, .buttonLeft = 120, .buttonTop = 3960,
       .buttonWidth = 4335, .buttonHeight = 375, .buttonFont = small},
      {.name = "Form81", .caption = "Istruzioni gioco \"Parole\"", .clientWidth = 13815, .clientHeight = 6210,
       .back = forms::sys::ButtonText, .picture = pictures::kParoleRules, .pictureAsBackground = false,
       .pictureLeft = 0, .pictureTop = 120, .pictureWidth = 13815, .pictureHeight = 5175,
       .pictureControl = forms::Kind::PictureBox, .buttonLeft = 4680, .buttonTop = 5520, .buttonWidth = 4215,
       .buttonHeight = 495},
  }};
  for (const InstructionWindowDesign& w : windows) common::registerInstructionWindow(registry, w);
}

}  // namespace games::words
