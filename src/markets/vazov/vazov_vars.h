#pragma once
#include <array>
#include <cstdint>

#include "forms/variables.h"

namespace markets::vazov {

// Program-wide variables of the VAZOV forecaster with its instruction windows.
struct VazovVars {
  // The five rule filters, eleven entries each from entry 1: operands, toggle
  // counters and weights. It outlives the window; its load sets only the
  // operand and weight entries, never the counters.
  std::array<std::int16_t, 56> VazovRuleTable{};

  void describe(forms::VarTable& t) const { t.addArray("VazovRuleTable", VazovRuleTable); }
};

}  // namespace markets::vazov
