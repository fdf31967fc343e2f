/*
 * Switches grid cells on a click, changing the stored value and the look of the cell together, or
 * neither when the state is not one the cell knows.
 */
#include "common/toggle_cells.h"

namespace common {

ToggleResult toggleCell(forms::Control& cell, std::int16_t& element, std::int16_t onValue, ToggleColours colours) {
  // onValue must not be 0: this test would then catch every click and the cell could never be
  // unmarked.
  if (element == 0) {
    element = onValue;
    cell.setBackColor(colours.on);
    return ToggleResult::Marked;
  }
  if (element == onValue) {
    element = 0;
    cell.setBackColor(colours.off);
    return ToggleResult::Unmarked;
  }
  return ToggleResult::Ignored;
}

void paintCell(forms::Control& cell, std::int16_t element, std::int16_t onValue, ToggleColours colours) {
  if (element != 0 && element == onValue) cell.setBackColor(colours.on);
}

bool toggleColourCell(forms::Control& cell, forms::Colour first, forms::Colour second) {
  if (cell.backColor() == first) {
    cell.setBackColor(second);
    return true;
  }
  if (cell.backColor() == second) {
    cell.setBackColor(first);
    return true;
  }
  return false;
}

void advanceCaptionCell(forms::Control& cell, std::int16_t& counter, std::span<const std::string> words) {
  const auto n = static_cast<std::int16_t>(words.size());
  if (n == 0) return;
  // With three words, 0 goes to 1, 2 to 3, and 3 or anything above it back to 1.
  counter = counter >= n ? std::int16_t{1} : static_cast<std::int16_t>(counter + 1);
  // Keeps the index from going negative: -1 steps to 0 and shows nothing new.
  if (counter >= 1) cell.setCaption(words[static_cast<std::size_t>(counter - 1)]);
}

}  // namespace common
