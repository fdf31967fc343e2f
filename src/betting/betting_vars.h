#pragma once
#include <array>
#include <cstdint>

#include "forms/variables.h"

namespace betting {

// Program-wide tables of the betting tools. Only their own windows write
// them and nothing clears them, so a window unloaded and opened again finds
// its marks and weights still there. Index 0 of every dimension is unused.
struct BettingVars {
  // TOTOCALCIO's filter columns, (sign code 1..3, match 1..14): 1 while that
  // sign of that match is marked. Sign codes: 1 "1", 2 "X", 3 "2".
  using SignTable = std::array<std::array<std::int16_t, 15>, 4>;
  SignTable FilterColumn1{};
  SignTable FilterColumn2{};

  // TOTIP, (race 1..6, pair code 1..9) and horse 1..16. An excluded entry
  // holds its own pair code or horse number, a comparison entry 1.
  using RaceTable = std::array<std::array<std::int16_t, 10>, 7>;
  RaceTable TotipExcludedPairs{};
  std::array<std::int16_t, 17> TotipExcludedHorses{};
  RaceTable TotipComparePairs{};
  std::array<std::int16_t, 161> TotipCompareHorses{};  // declared wider than the 16 horses it serves

  // SUPERENALOTTO's weight of each number 1..90, kept for the run; only
  // Form37's store writes it.
  std::array<std::int16_t, 91> NumberWeights{};

  // Scratch values of one press each: LOTTO's presence count of the current
  // candidate, CARPE DIEM's clovers, the WIN FOR LIFE chart's ball total.
  std::int16_t PresenceCount = 0;
  std::int16_t CloverCount = 0;
  std::int16_t WeightTotal = 0;

  void describe(forms::VarTable& t) const {
    t.addTable("FilterColumn1", FilterColumn1);
    t.addTable("FilterColumn2", FilterColumn2);
    t.addTable("TotipExcludedPairs", TotipExcludedPairs);
    t.addTable("TotipComparePairs", TotipComparePairs);
    t.addArray("TotipExcludedHorses", TotipExcludedHorses);
    t.addArray("TotipCompareHorses", TotipCompareHorses);
    t.addArray("NumberWeights", NumberWeights);
    t.add("PresenceCount", PresenceCount);
    t.add("CloverCount", CloverCount);
    t.add("WeightTotal", WeightTotal);
  }
};

}  // namespace betting
