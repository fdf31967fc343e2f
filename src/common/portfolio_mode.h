#pragma once
// PortfolioMode, the one program-wide value that one subsystem hands to
// another: the championship page sets it before it opens the stock grid, and
// the stock tools read it to choose their data set and captions. It lives
// here, below both, so that neither reaches the other's variables.

#include <cstdint>

#include "forms/run.h"
#include "forms/variables.h"

namespace common {

struct PortfolioModeVars {
  // 0 at start-up; 1..5 select a data set, see the stock tools' mode table.
  std::int16_t PortfolioMode = 0;

  void describe(forms::VarTable& t) const { t.add("PortfolioMode", PortfolioMode); }
};

inline std::int16_t& portfolioMode(forms::Run& run) { return run.vars<PortfolioModeVars>().PortfolioMode; }

}  // namespace common
