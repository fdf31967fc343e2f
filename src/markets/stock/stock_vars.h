#pragma once
#include <cstdint>

#include "forms/variables.h"

namespace markets::stock {

// Program-wide variables of the stock pattern tools.
struct StockVars {
  // Which data set the stock grid and correction windows show, 1..5; the
  // championship page sets 3 and the stock login window 2 before opening them.
  std::int16_t PortfolioMode = 0;

  void describe(forms::VarTable& t) const { t.add("PortfolioMode", PortfolioMode); }
};

}  // namespace markets::stock
