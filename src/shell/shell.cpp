/*
 * Registers the shell's windows by calling each group's own registration function.
 */
#include "shell/shell.h"

#include "shell/shell_windows.h"

namespace shell {

void registerWindows(forms::Registry& registry) {
  registerChampionshipPage(registry);
  registerMainMenu(registry);
  registerSubMenus(registry);
}

}  // namespace shell
