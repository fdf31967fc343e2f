// The symbol hunt's two instruction windows, each its picture drawn from the
// top-left corner with the button just under it.

#include "common/instruction_window.h"
#include "games/symbol_hunt/pictures.h"
#include "games/symbol_hunt/symbol_hunt_windows.h"

namespace games::symbol_hunt {

void registerInstructionWindows(forms::Registry& registry) {
  // The rules, 1090 x 573 pixels.
  common::registerInstructionWindow(registry, {.name = "Form42",
                                               .caption = "Istruzioni VIDIDA DI ZAZORID",
                                               .clientWidth = 16350,
                                               .clientHeight = 9180,
                                               .back = 0x00000000,
                                               .left = 225,
                                               .top = 495,
                                               .picture = kRulesPicture,
                                               .buttonCaption = "Nascondi istruzioni",
                                               .buttonLeft = 0,
                                               .buttonTop = 8640,
                                               .buttonWidth = 4815,
                                               .buttonHeight = 495});
  // The steps for sending the result photo, 932 x 329 pixels.
  common::registerInstructionWindow(registry, {.name = "Form43",
                                               .caption = "Come inviare la foto",
                                               .clientWidth = 14040,
                                               .clientHeight = 5595,
                                               .back = 0x00000000,
                                               .left = 405,
                                               .top = 780,
                                               .picture = kPhotoStepsPicture,
                                               .buttonCaption = "Nascondi istruzioni",
                                               .buttonLeft = 0,
                                               .buttonTop = 5040,
                                               .buttonWidth = 4815,
                                               .buttonHeight = 495});
}

}  // namespace games::symbol_hunt
