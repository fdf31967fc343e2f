#pragma once
// Ids of the symbol hunt's pictures.

#include <string>

#include "pictures/catalogue.h"

namespace games::symbol_hunt {

inline constexpr int kSymbols = 48;

// "symbol-hunt/symbol-01" .. "symbol-hunt/symbol-48": one picture per
// symbol, shared by its thumbnail and its target picture. The memory
// boards carry the same ids.
std::string symbolPicture(int symbol);

inline constexpr const char* kTitlePicture = "symbol-hunt/title";
inline constexpr const char* kRightGuessPicture = "symbol-hunt/right-guess";
inline constexpr const char* kEndPicture = "symbol-hunt/end";
inline constexpr const char* kWrongGuessPicture = "symbol-hunt/wrong-guess";
inline constexpr const char* kBannerPicture = "symbol-hunt/banner";
inline constexpr const char* kRulesPicture = "symbol-hunt/rules";
inline constexpr const char* kPhotoStepsPicture = "symbol-hunt/photo-steps";

void addSymbolHuntPictures(pictures::Catalogue& c);

}  // namespace games::symbol_hunt
