#pragma once
// The 48 symbols of the symbol hunt, which the memory boards carry too.

#include <string>

#include "pictures/catalogue.h"

namespace pictures {

inline constexpr int kSymbols = 48;

// "symbol-hunt/symbol-01" .. "symbol-hunt/symbol-48": one picture per
// symbol, shared by the hunt's thumbnail and target picture and by the
// memory boards. The ids keep the names they were first given: scenarios
// name them.
std::string symbolPicture(int symbol);

// The vendored pictogram symbol 1..48 is drawn from; null for the two no
// icon set has, which are drawn by hand.
const char* symbolIcon(int symbol);

void addSymbolPictures(Catalogue& c);

}  // namespace pictures
