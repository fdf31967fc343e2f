#pragma once
// Every window of the program, and the program-wide variables they share.

#include "forms/registry.h"

namespace girolandia {

void registerAllWindows(forms::Registry& registry);

}  // namespace girolandia
