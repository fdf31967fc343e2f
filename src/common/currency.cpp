#include "common/currency.h"

#include <limits>

namespace common {

namespace {

__extension__ using Wide = __int128;

constexpr Wide kMaxUnits = std::numeric_limits<std::int64_t>::max();
constexpr Wide kMinUnits = std::numeric_limits<std::int64_t>::min();

std::optional<Currency> fromWide(Wide units) {
  if (units > kMaxUnits || units < kMinUnits) return std::nullopt;
  return Currency::fromUnits(static_cast<std::int64_t>(units));
}

// Floor division for a positive divisor.
Wide floorDiv(Wide a, Wide b) {
  Wide q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole part: plain digits, or digits grouped by dots in threes after a
// first group of one to three.
bool wellGrouped(std::string_view whole) {
  if (whole.find('.') == std::string_view::npos) return true;
  std::size_t group = 0;
  bool first = true;
  for (char c : whole) {
    if (c == '.') {
      if (group == 0 || (first && group > 3) || (!first && group != 3)) return false;
      first = false;
      group = 0;
    } else {
      ++group;
    }
  }
  return group == 3;
}

}  // namespace

forms::Parsed<Currency> parseCurrency(std::string_view text) {
  forms::Parsed<Currency> out;
  text = forms::trimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t comma = text.find(',');
  const std::string_view whole = text.substr(0, comma);
  const std::string_view decimals = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  int digits = 0;
  for (char c : whole) {
    if (isDigit(c)) ++digits;
    else if (c != '.') return out;
  }
  for (char c : decimals) {
    if (!isDigit(c)) return out;
    ++digits;
  }
  if (digits == 0 || !wellGrouped(whole)) return out;

  // Past this bound the amount is out of range whatever follows.
  constexpr Wide kBound = kMaxUnits * 10;
  Wide units = 0;
  bool tooLarge = false;
  for (char c : whole) {
    if (c == '.') continue;
    units = units * 10 + (c - '0');
    if (units > kBound) {
      tooLarge = true;
      break;
    }
  }
  if (!tooLarge) {
    units *= Currency::kScale;
    Wide fraction = 0;
    for (std::size_t i = 0; i < 4; ++i) fraction = fraction * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
    units += fraction;
  }
  // Money holds four decimals; a digit past them would be lost.
  for (std::size_t i = 4; i < decimals.size(); ++i)
    if (decimals[i] != '0') return out;
  const auto value = tooLarge ? std::nullopt : fromWide(negative ? -units : units);
  if (!value) {
    out.error = forms::NumberError::OutOfRange;
    return out;
  }
  out.value = *value;
  out.error = forms::NumberError::None;
  return out;
}

std::string formatCurrency(Currency value) {
  const std::int64_t units = value.units();
  // The magnitude of the lowest value does not fit the signed type.
  const std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  const auto scale = static_cast<std::uint64_t>(Currency::kScale);
  std::string out = units < 0 ? "-" : "";
  out += std::to_string(magnitude / scale);
  std::uint64_t fraction = magnitude % scale;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(0, 4 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    out += "," + digits;
  }
  return out;
}

std::optional<Currency> subtract(Currency a, Currency b) { return fromWide(Wide{a.units()} - b.units()); }

std::optional<Currency> floorPercentOf(Currency amount, Currency percent) {
  // Both in ten-thousandths: the product counts 1e-8, and a hundredth of it
  // in wholes is the product over 1e10.
  const Wide product = Wide{amount.units()} * percent.units();
  const Wide wholes = floorDiv(product, Wide{Currency::kScale} * Currency::kScale * 100);
  return fromWide(wholes * Currency::kScale);
}

}  // namespace common
