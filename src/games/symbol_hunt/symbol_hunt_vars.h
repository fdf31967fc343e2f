#pragma once
#include <cstdint>

#include "forms/variables.h"

namespace games::symbol_hunt {

// Program-wide variables of the symbol hunt window; they outlive its
// restarts and closes.
struct SymbolHuntVars {
  // The symbol under the tiles, 1..48; 0 until the run's first trial start.
  // Never cleared: after a restart it still names the last symbol drawn.
  std::int16_t TargetSymbol = 0;
  // Scratch: the running total of a right guess, the working sum of the
  // control code. Set before every use.
  std::int16_t ScoreSum = 0;
  // Scratch: the control code's working value.
  double ControlCodeValue = 0;

  void describe(forms::VarTable& t) const {
    t.add("TargetSymbol", TargetSymbol);
    t.add("ScoreSum", ScoreSum);
    t.add("ControlCodeValue", ControlCodeValue);
  }
};

}  // namespace games::symbol_hunt
