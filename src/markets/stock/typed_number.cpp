/*
 * Reads a typed number in two stages. typedWhole checks the sign, grouping and digits and rounds
 * the fraction in 64 bits; narrow then tests the result against the target type. Rounding comes
 * first, so for 16 bits "32767,5" becomes 32768 and is out of range, while "-32768,5" rounds to
 * the even -32768 and is accepted.
 */
#include "markets/stock/typed_number.h"

#include <limits>
#include <optional>

namespace markets::stock {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "1.234.567": a first group of one to three digits, then groups of three.
bool wellGrouped(std::string_view whole) {
  if (whole.find('.') == std::string_view::npos) return true;
  std::size_t group = 0;
  bool first = true;
  for (char c : whole) {
    if (c == '.') {
      // Runs at each point, judging the group just ended; the last group is judged after the loop,
      // which is why "12.34" fails there.
      if (group == 0 || (first && group > 3) || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else {
      ++group;
    }
  }
  return group == 3;
}

// The rounded value, or nothing beyond the bound (well past 32 bits).
forms::Parsed<std::int64_t> typedWhole(std::string_view text) {
  forms::Parsed<std::int64_t> out;
  text = forms::trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t comma = text.find(',');
  const std::string_view whole = text.substr(0, comma);
  // A comma with nothing after it leaves an empty fraction, so "5," reads as 5.
  const std::string_view fraction = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  int digits = 0;
  for (char c : whole) {
    if (isDigit(c)) ++digits;
    else if (c != '.') return out;
  }
  for (char c : fraction) {
    if (!isDigit(c)) return out;
    ++digits;
  }
  // Refuses a bare sign, comma or point, which the loops above let through. ",5" has a digit and
  // passes, giving 0.
  if (digits == 0 || !wellGrouped(whole)) return out;

  // The test follows each digit, so value never exceeds about ten times 2^40 and cannot overflow
  // 64 bits.
  constexpr std::int64_t kBound = std::int64_t{1} << 40;
  std::int64_t value = 0;
  for (char c : whole) {
    if (c == '.') continue;
    value = value * 10 + (c - '0');
    if (value > kBound) {
      out.error = forms::NumberError::OutOfRange;
      return out;
    }
  }
  // Half to even: the first decimal decides unless it is exactly 5.
  if (!fraction.empty()) {
    const int first = fraction[0] - '0';
    bool beyond = false;
    for (std::size_t i = 1; i < fraction.size(); ++i) beyond = beyond || fraction[i] != '0';
    // "2,5" stays 2, but "2,51" has something beyond the 5 and gives 3. The sign is applied
    // afterwards, so "-3,5" gives -4.
    if (first > 5 || (first == 5 && (beyond || value % 2 != 0))) ++value;
  }
  out.value = negative ? -value : value;
  out.error = forms::NumberError::None;
  return out;
}

template <class T>
forms::Parsed<T> narrow(std::string_view text) {
  const auto wide = typedWhole(text);
  forms::Parsed<T> out;
  out.error = wide.error;
  if (!wide) return out;
  if (wide.value < std::numeric_limits<T>::min() || wide.value > std::numeric_limits<T>::max()) {
    out.error = forms::NumberError::OutOfRange;
    return out;
  }
  out.value = static_cast<T>(wide.value);
  return out;
}

}  // namespace

forms::Parsed<std::int16_t> typedInt16(std::string_view text) { return narrow<std::int16_t>(text); }
forms::Parsed<std::int32_t> typedInt32(std::string_view text) { return narrow<std::int32_t>(text); }

}  // namespace markets::stock
