#pragma once
// The windows of the roulette keypad with its history grids, rankings and instruction windows.

#include "forms/registry.h"

namespace games::roulette {

void registerWindows(forms::Registry& registry);

// Form82 alone.
void registerRouletteWindow(forms::Registry& registry);

}  // namespace games::roulette
