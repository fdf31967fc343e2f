#pragma once
// Every window of the program.

#include "forms/registry.h"

namespace girolandia {

void registerAllWindows(forms::Registry& registry);

}  // namespace girolandia
