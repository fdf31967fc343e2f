#include "common/typed_number.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace common {

namespace {

template <class T>
forms::Parsed<T> parseTyped(std::string_view text) {
  forms::Parsed<T> out;
  std::string_view s = forms::trimBlanks(text);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // The whole part, its dots dropped; values past any 32-bit one stop
  // counting early so that no length of digits can overflow.
  constexpr std::int64_t kBig = std::int64_t{1} << 40;
  std::int64_t whole = 0;
  bool digits = false, big = false, lastWasDot = false;
  std::size_t i = 0;
  for (; i < s.size() && s[i] != ','; ++i) {
    const char c = s[i];
    if (c == '.') {
      if (!digits || lastWasDot) return out;
      lastWasDot = true;
      continue;
    }
    if (c < '0' || c > '9') return out;
    digits = true;
    lastWasDot = false;
    if (!big) whole = whole * 10 + (c - '0');
    if (whole > kBig) big = true;
  }
  if (lastWasDot) return out;
  // The fraction decides the rounding: above a half rounds up, an exact half
  // goes to the even neighbour.
  int firstDecimal = -1;
  bool restNonZero = false;
  if (i < s.size()) {
    ++i;  // the comma
    if (i == s.size() && !digits) return out;
    for (std::size_t j = i; j < s.size(); ++j) {
      const char c = s[j];
      if (c < '0' || c > '9') return out;
      digits = true;
      if (firstDecimal < 0) firstDecimal = c - '0';
      else if (c != '0') restNonZero = true;
    }
  }
  if (!digits) return out;
  if (firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || whole % 2 == 1))) ++whole;
  if (big) {
    out.error = forms::NumberError::OutOfRange;
    return out;
  }
  const std::int64_t value = negative ? -whole : whole;
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
    out.error = forms::NumberError::OutOfRange;
    return out;
  }
  out.value = static_cast<T>(value);
  out.error = forms::NumberError::None;
  return out;
}

}  // namespace

forms::Parsed<std::int16_t> parseTypedInt16(std::string_view text) { return parseTyped<std::int16_t>(text); }
forms::Parsed<std::int32_t> parseTypedInt32(std::string_view text) { return parseTyped<std::int32_t>(text); }

}  // namespace common
