// The province quiz and its help on loading the pictures, which no window
// opens.

#include "games/quiz/quiz.h"

#include "common/instruction_window.h"
#include "games/quiz/pictures.h"

namespace games::quiz {

void registerWindows(forms::Registry& registry) {
  registerQuizWindow(registry);
  common::registerInstructionWindow(
      registry, {.name = "Form71", .caption = "Come caricare le immagini", .clientWidth = 11010, .clientHeight = 6270,
                 .back = 0x0080D080,  // the green the picture's gradient ends in
                 .picture = pictures::kLoadingHelp, .buttonLeft = 3000, .buttonTop = 5400, .buttonWidth = 4215,
                 .buttonHeight = 615});
}

}  // namespace games::quiz
