/*
 * Passes one registry to the memory boards first, then the card bet.
 */
#include "games/cards/cards.h"

#include "games/cards/cards_windows.h"

namespace games::cards {

void registerWindows(forms::Registry& registry) {
  registerMemoryBoards(registry);
  registerCardBet(registry);
}

}  // namespace games::cards
