#pragma once
// Ids of the symbol hunt's pictures.

#include <string>

#include "pictures/catalogue.h"
#include "pictures/symbols.h"

namespace games::symbol_hunt {

// The 48 symbols are shared with the memory boards.
using ::pictures::kSymbols;
using ::pictures::symbolPicture;

inline constexpr const char* kTitlePicture = "symbol-hunt/title";
inline constexpr const char* kRightGuessPicture = "symbol-hunt/right-guess";
inline constexpr const char* kEndPicture = "symbol-hunt/end";
inline constexpr const char* kWrongGuessPicture = "symbol-hunt/wrong-guess";
inline constexpr const char* kBannerPicture = "symbol-hunt/banner";
inline constexpr const char* kRulesPicture = "symbol-hunt/rules";
inline constexpr const char* kPhotoStepsPicture = "symbol-hunt/photo-steps";

void addSymbolHuntPictures(pictures::Catalogue& c);

}  // namespace games::symbol_hunt
