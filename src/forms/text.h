#pragma once
// Captions and box texts read back as numbers, and numbers written as
// captions. Every reading reports a text that is no number, or a number out
// of range, to its caller instead of failing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

enum class NumberError { None, NotANumber, OutOfRange };

template <class T>
struct Parsed {
  T value{};
  NumberError error = NumberError::NotANumber;

  explicit operator bool() const { return error == NumberError::None; }
  bool ok() const { return error == NumberError::None; }
  T valueOr(T fallback) const { return ok() ? value : fallback; }
};

enum class DecimalMark { Point, Comma };

// Blanks around the number are ignored; an optional sign, then digits only.
Parsed<std::int16_t> parseInt16(std::string_view text);
Parsed<std::int32_t> parseInt32(std::string_view text);

// Blanks trimmed; optional sign; digits with at most one decimal mark (the
// one given); at least one digit. No exponents, no thousands separators.
Parsed<double> parseDouble(std::string_view text, DecimalMark mark = DecimalMark::Point);

// Whole numbers as plain decimal captions: digits, a leading minus when
// negative, nothing else.
std::string formatInt(long long value);

// A real number as the desktop writes it into a caption: at most 15
// significant digits, trailing zeros and a bare decimal mark dropped, so a
// value such as 12344.999999999998 reads "12345".
std::string formatNumber(double value, DecimalMark mark = DecimalMark::Point);

// How finely a number is held: whole numbers and money exactly; places,
// sizes and font sizes as singles; doubles to the 15 digits they print.
enum class Precision { Exact, Single, Double };

// Two numbers the same at the given precision.
bool sameNumber(double a, double b, Precision precision);

// Round to the given number of decimals, an exact half going to the even
// neighbour (the desktop's Round).
double roundHalfEven(double value, int decimals);

std::string_view trimBlanks(std::string_view text);

// Case-insensitive comparison of ASCII letters, for names and paths.
bool equalsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace forms
