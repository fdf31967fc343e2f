#pragma once
#include <array>
#include <cstdint>

#include "forms/variables.h"

namespace games::roulette {

// Program-wide variables of the roulette window: the spins entered since it
// was last loaded. Only that window reads or writes them; its load empties
// them, so nothing of an earlier visit is seen.
struct RouletteVars {
  std::int16_t SpinCount = 0;
  // Entry i is the number of the i-th spin, oldest first; entry 0 unused.
  std::array<std::int16_t, 11001> SpinHistory{};
  // Numbers 0..36 in use; the arrays are declared wider than that.
  std::array<std::int16_t, 56> HitCount{};
  std::array<std::int16_t, 91> NumberDelay{};
  // Entries 1..18: the black numbers of the wheel, ascending.
  std::array<std::int16_t, 176> BlackNumbers{};

  void describe(forms::VarTable& t) const {
    t.add("SpinCount", SpinCount);
    t.addArray("SpinHistory", SpinHistory);
    t.addArray("HitCount", HitCount);
    t.addArray("NumberDelay", NumberDelay);
    t.addArray("BlackNumbers", BlackNumbers);
  }
};

}  // namespace games::roulette
