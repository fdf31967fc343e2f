/*
 * Writes refusal texts into a window's notice and reads whole numbers from its boxes; each failed
 * read ends in show(), which sets the text before making the notice visible.
 */
#include "common/refusal.h"

#include "forms/text.h"

namespace common {

Refusal::Refusal(forms::Form& window, const char* message, const char* shown)
    : message_(window, message), shown_(window, shown ? shown : message) {}

void Refusal::hide() { shown_->setVisible(false); }

void Refusal::show(const std::string& text) {
  message_->setCaption(text);
  shown_->setVisible(true);
}

void Refusal::notAWholeNumber(const std::string& name) { show(name + ": scrivi un numero intero."); }

bool Refusal::readWhole(const forms::Control& box, std::int16_t& value, const std::string& name) {
  const auto v = forms::parseInt16(box.text());
  // Tested ahead of the general failure, so 40000 gets the range message and "abc" the plain one.
  if (v.error == forms::NumberError::OutOfRange) {
    // A whole number all the same: say what the box holds.
    show(name + ": scrivi un numero intero da -32768 a 32767.");
    return false;
  }
  if (!v) {
    notAWholeNumber(name);
    return false;
  }
  value = v.value;
  return true;
}

}  // namespace common
