#pragma once
// A press that cannot use what the user typed changes nothing and says why
// in a notice of its window: a message label, shown by itself or by the
// frame that holds it. The window hides the notice again at its next press,
// or once a press is accepted.
//
//   common::Refusal refusal{*this, "Label92", "Frame5"};
//   ...
//   refusal.hide();
//   if (!refusal.readWhole(*Text3, limits.min, "Colonna filtro 1, min.")) return;

#include <cstdint>
#include <string>

#include "forms/control.h"
#include "forms/form.h"

namespace common {

class Refusal {
 public:
  // message: the label that takes the text; shown: the control made visible,
  // the label itself when null.
  Refusal(forms::Form& window, const char* message, const char* shown = nullptr);

  void hide();
  void show(const std::string& text);

  // "<name>: scrivi un numero intero.", for a box the window names.
  void notAWholeNumber(const std::string& name);

  // The box's text as a whole 16-bit number into value; otherwise value is
  // left alone, notAWholeNumber(name) is shown (or, for a whole number past
  // 16 bits, the range the box holds), and the answer is false.
  bool readWhole(const forms::Control& box, std::int16_t& value, const std::string& name);

 private:
  forms::Ref message_, shown_;
};

}  // namespace common
