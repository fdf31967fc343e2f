#pragma once
// Registration of the shell's windows, one function per file.

#include "forms/registry.h"

namespace shell {

void registerChampionshipPage(forms::Registry& registry);
void registerMainMenu(forms::Registry& registry);
void registerSubMenus(forms::Registry& registry);

}  // namespace shell
