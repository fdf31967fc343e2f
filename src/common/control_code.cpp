#include "common/control_code.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "forms/text.h"

namespace common {

namespace {
constexpr int kDecimals = 5;
constexpr double kScale = 100000;
}  // namespace

ControlCode controlCodeOf(std::int16_t sum, double divisor) {
  // Below 1 the integer part could leave 16 bits.
  if (!(divisor >= 1) || !std::isfinite(divisor)) throw std::logic_error("control code: divisor below 1");
  ControlCode c;
  c.sum = sum;
  // Rounding before the integer part is taken turns x.999995 into x+1 with
  // a fraction of 0.
  c.quotient = forms::roundHalfEven(static_cast<double>(sum) / divisor, kDecimals);
  c.integerPart = static_cast<std::int16_t>(std::floor(c.quotient));
  // Rounding again clears the error of the subtraction.
  c.fraction = forms::roundHalfEven(c.quotient - c.integerPart, kDecimals);
  c.value = c.fraction * kScale;
  // At most 15 significant digits: 30914.999999999996 reads "30915".
  c.text = forms::formatNumber(c.value);
  return c;
}

std::optional<ControlCode> controlCode(const ControlCodeRecipe& recipe, std::int16_t total,
                                       std::span<const std::int16_t> scores) {
  int sum = total;
  for (int n : recipe.addends) {
    if (n < 1 || static_cast<std::size_t>(n) > scores.size())
      throw std::logic_error("control code: no score " + std::to_string(n));
    sum += scores[static_cast<std::size_t>(n - 1)];
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
      return std::nullopt;
  }
  return controlCodeOf(static_cast<std::int16_t>(sum), recipe.divisor);
}

}  // namespace common
