// The symbol hunt's two instruction windows, each its picture drawn from the
// top-left corner with the button just under it.

#include <array>

#include "common/instruction_window.h"
#include "games/symbol_hunt/pictures.h"
#include "games/symbol_hunt/symbol_hunt_windows.h"

namespace games::symbol_hunt {

void registerInstructionWindows(forms::Registry& registry) {
  using common::InstructionWindowDesign;
  const std::array<InstructionWindowDesign, 2> windows = {{
      // The rules, 1090 x 573 pixels.
      {.name = "Form42", .caption = "Istruzioni VIDIDA DI ZAZORID", .clientWidth = 16350, .clientHeight = 9180,
       .left = 225, .top = 495, .picture = kRulesPicture, .buttonTop = 8640},
      // The steps for sending the result photo, 932 x 329 pixels.
      {.name = "Form43", .caption = "Come inviare la foto", .clientWidth = 14040, .clientHeight = 5595, .left = 405,
       .top = 780, .picture = kPhotoStepsPicture, .buttonTop = 5040},
  }};
  for (const InstructionWindowDesign& w : windows) common::registerInstructionWindow(registry, w);
}

}  // namespace games::symbol_hunt
