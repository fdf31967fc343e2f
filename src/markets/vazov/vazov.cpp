// The VAZOV forecaster and its two pages of rules: Form49 leads on to the
// second page and to the photo steps, which the sudoku shares.

#include "markets/vazov/vazov.h"

#include <array>

#include "common/instruction_window.h"
#include "forms/run.h"
#include "markets/vazov/pictures.h"

namespace markets::vazov {

// The buttons look up Form50 and Form51 by name when clicked, so the order of registration does
// not matter to them, but the names must match exactly.
void registerWindows(forms::Registry& registry) {
  registerVazovWindow(registry);
  using common::InstructionWindowDesign;
  // Fields not named keep the defaults of InstructionWindowDesign; Form50, for one, leaves out the
  // button's left and height. The click handlers capture nothing and reach the run through the
  // form passed to them, so they do not depend on this local array.
  const std::array<InstructionWindowDesign, 2> windows = {{
      {.name = "Form49", .caption = "Istruzioni vazov", .clientWidth = 15195, .clientHeight = 8205,
       .back = forms::sys::ButtonFace, .left = 120, .top = 405, .picture = pictures::kRulesFirstPage,
       .buttonLeft = 480, .buttonTop = 7800, .buttonWidth = 3255, .buttonHeight = 375,
       .extraButtons = {{.name = "Command3", .caption = "Tabella", .left = 6000, .top = 7800, .width = 3255,
                         .height = 375, .tabIndex = 1,
                         .onClick = [](forms::Form& self) { self.run().form("Form51").Show(); }},
                        {.name = "Command2", .caption = "continua..", .left = 11400, .top = 7800, .width = 3255,
                         .height = 375, .tabIndex = 2,
                         .onClick = [](forms::Form& self) { self.run().form("Form50").Show(); }}}},
      {.name = "Form50", .caption = "Istruzioni Vazov parte seconda", .clientWidth = 15240, .clientHeight = 7875,
       .back = forms::sys::ButtonText, .left = 120, .top = 405, .picture = pictures::kRulesSecondPage,
       .buttonCaption = "Torna", .buttonTop = 7320, .buttonWidth = 3255},
  }};
  // Both pages differ only in their data, so one shared function registers them.
  for (const InstructionWindowDesign& w : windows) common::registerInstructionWindow(registry, w);
}

}  // namespace markets::vazov
