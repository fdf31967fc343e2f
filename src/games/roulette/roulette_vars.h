#pragma once
#include "forms/variables.h"

namespace games::roulette {

// Program-wide variables of the roulette keypad with its history grids, rankings and instruction windows.
struct RouletteVars {
  void describe(forms::VarTable& t) const { (void)t; }
};

}  // namespace games::roulette
