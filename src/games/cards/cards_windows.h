#pragma once
// Registration of the card games' windows, one function per file.

#include "forms/registry.h"

namespace games::cards {

void registerMemoryBoards(forms::Registry& registry);
void registerCardBet(forms::Registry& registry);

}  // namespace games::cards
