#include "games/roulette/pictures.h"

namespace games::roulette {

void addRoulettePictures(pictures::Catalogue& c) { (void)c; }

}  // namespace games::roulette
