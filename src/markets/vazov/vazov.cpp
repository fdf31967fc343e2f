// The VAZOV forecaster and its two pages of rules: Form49 leads on to the
// second page and to the photo steps, which the sudoku shares.

#include "markets/vazov/vazov.h"

#include "common/instruction_window.h"
#include "forms/run.h"
#include "markets/vazov/pictures.h"

namespace markets::vazov {

namespace {

common::InstructionWindowDesign firstPage() {
  common::InstructionWindowDesign w;
  w.name = "Form49";
  w.caption = "Istruzioni vazov";
  w.left = 120;
  w.top = 405;
  w.clientWidth = 15195;
  w.clientHeight = 8205;
  w.back = forms::sys::ButtonFace;
  w.picture = pictures::kRulesFirstPage;
  w.buttonLeft = 480;
  w.buttonTop = 7800;
  w.buttonWidth = 3255;
  w.buttonHeight = 375;
  w.extraButtons = {
      {"Command3", "Tabella", 6000, 7800, 3255, 375, forms::font("MS Sans Serif", 13.5), 1,
       [](forms::Form& self) { self.run().form("Form51").Show(); }},
      {"Command2", "continua..", 11400, 7800, 3255, 375, forms::font("MS Sans Serif", 13.5), 2,
       [](forms::Form& self) { self.run().form("Form50").Show(); }},
  };
  return w;
}

common::InstructionWindowDesign secondPage() {
  common::InstructionWindowDesign w;
  w.name = "Form50";
  w.caption = "Istruzioni Vazov parte seconda";
  w.left = 120;
  w.top = 405;
  w.clientWidth = 15240;
  w.clientHeight = 7875;
  w.back = forms::sys::ButtonText;
  w.picture = pictures::kRulesSecondPage;
  w.buttonCaption = "Torna";
  w.buttonLeft = 0;
  w.buttonTop = 7320;
  w.buttonWidth = 3255;
  w.buttonHeight = 495;
  return w;
}

}  // namespace

void registerWindows(forms::Registry& registry) {
  registerVazovWindow(registry);
  common::registerInstructionWindow(registry, firstPage());
  common::registerInstructionWindow(registry, secondPage());
}

}  // namespace markets::vazov
