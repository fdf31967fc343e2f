#pragma once
// Ids of the pictures the roulette keypad with its history grids, rankings and instruction windows carry.

#include "pictures/catalogue.h"

namespace games::roulette {

void addRoulettePictures(pictures::Catalogue& c);

}  // namespace games::roulette
