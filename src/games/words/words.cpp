#include "games/words/words.h"

namespace games::words {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace games::words
