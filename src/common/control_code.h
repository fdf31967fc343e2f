#pragma once
// The control code that ends a championship game: the final total plus a
// few chosen scores, divided by a fixed divisor, shown as the first five
// decimals of the quotient. Each game brings its own divisor and choice of
// scores; the arithmetic is the same for all of them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace common {

struct ControlCodeRecipe {
  // Fixed, not a whole number, at least 1, so the quotient's integer part
  // always fits 16 bits.
  double divisor = 1.5;
  // Which of the game's scores are added to the total, 1-based, in order.
  std::vector<int> addends;
};

// The working values of one computation, as the game keeps them.
struct ControlCode {
  std::int16_t sum = 0;          // the total plus the chosen scores, in 16 bits
  double quotient = 0;           // sum / divisor, rounded to 5 decimals
  std::int16_t integerPart = 0;  // largest whole number not above the quotient
  double fraction = 0;           // quotient minus its integer part, rounded to 5 decimals
  double value = 0;              // fraction x 100000
  std::string text;              // value in plain digits, 1 to 5 of them
};

// The code for a sum already formed. Every rounding goes to 5 decimals,
// an exact half to the even neighbour, so a fraction of 0.999995 or more
// gives 0, never 100000.
ControlCode controlCodeOf(std::int16_t sum, double divisor);

// The recipe on a game's total and its scores (scores[0] is score 1). The
// sum is added in 16 bits: nothing when it would leave them. An addend
// that names no score is a programming error and throws.
std::optional<ControlCode> controlCode(const ControlCodeRecipe& recipe, std::int16_t total,
                                       std::span<const std::int16_t> scores);

}  // namespace common
