#pragma once
// The word games score one box per round or turn; the total is the boxes
// added in their order.

#include <cstdint>
#include <span>

namespace games::words {

// The sum of the scores (scores[0] is the first box). The games' totals stay
// far inside 16 bits: at most 600, 300 and 140.
inline std::int16_t totalOf(std::span<const std::int16_t> scores) {
  int sum = 0;
  for (std::int16_t s : scores) sum += s;
  return static_cast<std::int16_t>(sum);
}

}  // namespace games::words
