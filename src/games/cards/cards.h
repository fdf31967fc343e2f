#pragma once
// The card games: the two memory boards and the card bet, with their
// instruction windows.

#include "forms/registry.h"

namespace games::cards {

void registerWindows(forms::Registry& registry);

}  // namespace games::cards
