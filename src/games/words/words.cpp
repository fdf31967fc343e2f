/*
 * Puts the registration of all the word games' windows behind one call on the registry.
 */
#include "games/words/words.h"

#include "games/words/words_windows.h"

namespace games::words {

void registerWindows(forms::Registry& registry) {
  registerZiruvu(registry);
  registerLetterGame(registry);
  registerParole(registry);
  registerInstructionWindows(registry);
}

}  // namespace games::words
