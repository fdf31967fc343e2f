#pragma once
// The application shell: the championship page, the main menu and the four
// sub-menus.

#include "forms/registry.h"

namespace shell {

void registerWindows(forms::Registry& registry);

}  // namespace shell
