#pragma once
// Numbers typed into the boxes of the market tools, read as the desktop
// reads them under Italian settings: blanks around the number allowed, an
// optional sign, points grouping the whole part by thousands ("34.000"), a
// decimal comma, and a fraction rounded to the nearest whole number, a half
// to the even one ("2,5" gives 2, "3,5" gives 4). The empty text is no number.

#include <cstdint>
#include <string_view>

#include "forms/text.h"

namespace markets::stock {

forms::Parsed<std::int16_t> typedInt16(std::string_view text);
forms::Parsed<std::int32_t> typedInt32(std::string_view text);

}  // namespace markets::stock
