// The province quiz and its help on loading the pictures, which no window
// opens.

#include "games/quiz/quiz.h"

#include "common/instruction_window.h"
#include "games/quiz/pictures.h"

namespace games::quiz {

namespace {

common::InstructionWindowDesign loadingHelp() {
  common::InstructionWindowDesign w;
  w.name = "Form71";
  w.caption = "Come caricare le immagini";
  w.clientWidth = 11010;
  w.clientHeight = 6270;
  w.back = 0x0080D080;  // the green the picture's gradient ends in
  w.picture = pictures::kLoadingHelp;
  w.buttonLeft = 3000;
  w.buttonTop = 5400;
  w.buttonWidth = 4215;
  w.buttonHeight = 615;
  return w;
}

}  // namespace

void registerWindows(forms::Registry& registry) {
  registerQuizWindow(registry);
  common::registerInstructionWindow(registry, loadingHelp());
}

}  // namespace games::quiz
