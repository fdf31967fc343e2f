#include "games/words/ziruvu.h"

#include <stdexcept>

#include "common/control_code.h"
#include "forms/text.h"

namespace games::words::ziruvu {

namespace {
// Fixed for good: nothing reads a code back, but every photo must be
// comparable with every other.
const common::ControlCodeRecipe kRecipe{.divisor = 7.31, .addends = {7, 19, 26}};

int digit(forms::Random& random) { return static_cast<int>(random.wholeNumber(10)) - 1; }
}  // namespace

Expression drawExpression(forms::Random& random, const std::function<void()>& reseed) {
  Expression e;
  do {
    if (reseed) reseed();
    e.a = digit(random);
    e.b = digit(random);
    e.c = digit(random);
    e.d = digit(random);
  } while (e.value() <= 0);
  return e;
}

std::string controlCodeText(std::int16_t total, std::span<const std::int16_t> scores) {
  const auto code = common::controlCode(kRecipe, total, scores);
  // The window writes at most 600 and three times 20: the sum fits.
  if (!code) throw std::logic_error("control code: sum out of range");
  return forms::formatNumber(code->quotient, forms::DecimalMark::Comma);
}

}  // namespace games::words::ziruvu
