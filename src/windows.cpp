#include "windows.h"

#include "betting/betting.h"
#include "games/cards/cards.h"
#include "games/symbol_hunt/symbol_hunt.h"
#include "shell/shell.h"
#include "shell/shell_windows.h"

namespace girolandia {

void registerAllWindows(forms::Registry& registry) {
  shell::registerWindows(registry);
  betting::registerWindows(registry);
  games::symbol_hunt::registerWindows(registry);
  games::cards::registerWindows(registry);
  // Last: fills in only the names no subsystem has registered yet.
  shell::registerNeighbourWindows(registry);
}

}  // namespace girolandia
