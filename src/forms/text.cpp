/*
 * Converts between text and numbers, and compares and rounds numbers. The parsers trim blanks,
 * accept the whole remaining text or nothing, and tell text that is no number from a number out of
 * range. formatNumber() also serves sameNumber(), so a change to its digits changes which values
 * count as equal.
 */
#include "forms/text.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace forms {

std::string_view trimBlanks(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds only A to Z; other bytes, such as those of accented letters in UTF-8, must match
    // exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

namespace {

template <class T>
Parsed<T> parseWhole(std::string_view text) {
  Parsed<T> out;
  text = trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return out;
  long long magnitude = 0;
  bool overflow = false;
  for (char c : text) {
    // Checked even after an overflow, so for 16 bits "99999x" is not a number, while "99999" is
    // out of range.
    if (c < '0' || c > '9') return out;  // NotANumber
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      // The limit is one above the maximum to let the lowest value through: for 16 bits, "-32768"
      // passes here and below, while "32768" fails the range test below.
      if (magnitude > static_cast<long long>(std::numeric_limits<T>::max()) + 1) overflow = true;
    }
  }
  const long long v = negative ? -magnitude : magnitude;
  if (overflow || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
    out.error = NumberError::OutOfRange;
    return out;
  }
  out.value = static_cast<T>(v);
  out.error = NumberError::None;
  return out;
}

}  // namespace

Parsed<std::int16_t> parseInt16(std::string_view text) { return parseWhole<std::int16_t>(text); }
Parsed<std::int32_t> parseInt32(std::string_view text) { return parseWhole<std::int32_t>(text); }

// Rebuilds the text with a point as its mark before converting: with Comma, "1,5" becomes "1.5".
// ",5" and "5," are accepted, but exponents, grouping marks and a lone mark are not.
Parsed<double> parseDouble(std::string_view text, DecimalMark mark) {
  Parsed<double> out;
  text = trimBlanks(text);
  const char decimal = mark == DecimalMark::Comma ? ',' : '.';
  std::string normal;
  normal.reserve(text.size() + 1);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
  int digits = 0;
  bool seenMark = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      normal.push_back(c);
      ++digits;
    } else if (c == decimal && !seenMark) {
      seenMark = true;
      normal.push_back('.');
    } else {
      return out;
    }
  }
  if (digits == 0) return out;
  const double v = std::strtod(normal.c_str(), nullptr);
  if (!std::isfinite(v)) {
    out.error = NumberError::OutOfRange;
    return out;
  }
  out.value = v;
  out.error = NumberError::None;
  return out;
}

std::string formatInt(long long value) { return std::to_string(value); }

std::string formatNumber(double value, DecimalMark mark) {
  if (std::isnan(value)) return "NaN";
  // Catches negative zero too, which would otherwise print as "-0".
  if (value == 0.0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string s = buffer;
  const auto e = s.find('e');
  if (e != std::string::npos) {
    // The desktop writes 1E+15, 1.5E-07: upper-case E, at least two digits.
    std::string mantissa = s.substr(0, e);
    std::string exponent = s.substr(e + 1);
    const char sign = exponent.front();
    exponent.erase(0, 1);
    while (exponent.size() > 2 && exponent.front() == '0') exponent.erase(0, 1);
    s = mantissa + "E" + sign + exponent;
  }
  if (mark == DecimalMark::Comma) {
    for (char& c : s)
      if (c == '.') c = ',';
  }
  return s;
}

bool sameNumber(double a, double b, Precision precision) {
  switch (precision) {
    case Precision::Exact: return a == b;
    case Precision::Single: return static_cast<float>(a) == static_cast<float>(b);
    // Equal when 15 significant digits agree: 0.1 + 0.2 and 0.3 both print as "0.3", though Exact
    // tells them apart.
    case Precision::Double: return formatNumber(a) == formatNumber(b);
  }
  return false;
}

double roundHalfEven(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  const double scale = std::pow(10.0, decimals);
  const double scaled = value * scale;
  double whole = std::floor(scaled);
  const double diff = scaled - whole;
  // An exact half goes to the even neighbour: 2.5 stays at 2, 3.5 rises to 4, and -2.5 has floor
  // -3, which is odd, and rises to -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return whole / scale;
}

}  // namespace forms
