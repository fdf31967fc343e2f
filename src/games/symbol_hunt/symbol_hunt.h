#pragma once
#include "forms/registry.h"

namespace games::symbol_hunt {

// Form4, the symbol hunt, with its rules window Form42 and its photo-steps
// window Form43.
void registerWindows(forms::Registry& registry);

}  // namespace games::symbol_hunt
