/*
 * Registers the game window first, then the two instruction windows, with the same registry.
 */
#include "games/symbol_hunt/symbol_hunt.h"

#include "games/symbol_hunt/symbol_hunt_windows.h"

namespace games::symbol_hunt {

void registerWindows(forms::Registry& registry) {
  registerSymbolHuntWindow(registry);
  registerInstructionWindows(registry);
}

}  // namespace games::symbol_hunt
