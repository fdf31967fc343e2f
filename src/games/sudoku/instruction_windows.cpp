// The sudoku's two instruction windows: the board's rules and the photo
// steps, which VAZOV's "Tabella" opens too.

#include <array>

#include "common/instruction_window.h"
#include "games/sudoku/pictures.h"
#include "games/sudoku/sudoku_windows.h"

namespace games::sudoku {

void registerInstructionWindows(forms::Registry& registry) {
  using common::InstructionWindowDesign;
  const std::array<InstructionWindowDesign, 2> windows = {{
      // The rules, 943 x 567 pixels.
      {.name = "Form57", .caption = "Istruzioni Rede Dudevo", .clientWidth = 14190, .clientHeight = 9165,
       .left = 120, .top = 435, .picture = kRulesPicture, .buttonCaption = "Nascondi Istruzioni", .buttonTop = 8640,
       .buttonWidth = 4335, .buttonHeight = 360, .buttonFont = forms::font("Arial", 11.25, true)},
      // The photo steps, 932 x 329 pixels.
      {.name = "Form51", .caption = "Form51", .clientWidth = 14010, .clientHeight = 5730, .left = 120, .top = 360,
       .picture = kPhotoStepsPicture, .buttonCaption = "Nascondi Istruzioni", .buttonLeft = 120, .buttonTop = 5040,
       .buttonWidth = 4695, .buttonHeight = 375, .buttonFont = forms::font("Arial", 14.25, true)},
  }};
  for (const InstructionWindowDesign& w : windows) common::registerInstructionWindow(registry, w);
}

}  // namespace games::sudoku
