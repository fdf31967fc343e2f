#pragma once
// Ids of the pictures the roulette keypad with its history grids, rankings and instruction windows carry.

#include "pictures/catalogue.h"

namespace games::roulette {

namespace pictures {
inline constexpr const char* kRouletteRules = "roulette/istruzioni-roulette";
inline constexpr const char* kGridRules = "roulette/istruzioni-griglie";
}  // namespace pictures

void addRoulettePictures(::pictures::Catalogue& c);

}  // namespace games::roulette
