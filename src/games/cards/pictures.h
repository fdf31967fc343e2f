#pragma once
// Ids of the pictures the card games carry.

#include <string>

#include "pictures/catalogue.h"

namespace games::cards {

inline constexpr const char* kMemoRules = "cards/memo-rules";
inline constexpr const char* kCardBetRules = "cards/card-bet-rules";
inline constexpr const char* kCardBack = "cards/card-back";
inline constexpr const char* kEmptySquare = "cards/empty-square";

// The ten symbols of the card bet, s = 1..10.
std::string cardSymbol(int s);

void addCardPictures(pictures::Catalogue& c);

}  // namespace games::cards
