#include "games/roulette/roulette.h"

namespace games::roulette {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace games::roulette
