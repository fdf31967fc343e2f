#pragma once
// A number typed into a box, read as the desktop converts text to a whole
// number under Italian settings: blanks around it, an optional sign, dots
// grouping the thousands, a decimal comma, and a fraction rounded to the
// nearest whole number, an exact half to the even one ("2,5" gives 2, "3,5"
// gives 4). The empty text and a text of blanks are no number.

#include <cstdint>
#include <string_view>

#include "forms/text.h"

namespace common {

forms::Parsed<std::int16_t> parseTypedInt16(std::string_view text);
// The same reading for values past 16 bits, such as an index of 34.000.
forms::Parsed<std::int32_t> parseTypedInt32(std::string_view text);

}  // namespace common
