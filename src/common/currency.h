#pragma once
// Money as the desktop keeps it: a signed 64-bit count of ten-thousandths,
// so that sums and differences are exact. Typed amounts are read in the
// Italian way (decimal comma); every operation that could leave the range
// says so instead of wrapping.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms/text.h"

namespace common {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;  // units per whole

  constexpr Currency() = default;
  static constexpr Currency fromUnits(std::int64_t units) { return Currency(units); }

  constexpr std::int64_t units() const { return units_; }

  constexpr auto operator<=>(const Currency&) const = default;

 private:
  constexpr explicit Currency(std::int64_t units) : units_(units) {}
  std::int64_t units_ = 0;
};

// Blanks around the text are ignored. An optional sign, then digits with at
// most one decimal comma; dots may group the whole part by thousands
// ("1.250,5"), nothing else; at most four decimals that count (zeros may
// follow them). NotANumber for any other text, the empty text included;
// OutOfRange beyond the range.
forms::Parsed<Currency> parseCurrency(std::string_view text);

// Plain text as the windows show amounts: a minus when negative, the whole
// digits without separators, then a comma and the decimals that are not
// zero ("45", "-3", "12,5", "0,0001").
std::string formatCurrency(Currency value);

// A checked difference: nothing when it leaves the range.
std::optional<Currency> subtract(Currency a, Currency b);

// floor(amount x percent / 100): the whole amount that a percentage takes,
// computed exactly, the division made before the floor (floor(-2.5) = -3).
std::optional<Currency> floorPercentOf(Currency amount, Currency percent);

}  // namespace common
