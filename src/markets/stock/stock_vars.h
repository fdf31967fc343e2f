#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "forms/variables.h"

namespace markets::stock {

// Program-wide variables of the stock pattern tools. PortfolioMode, which
// the championship page hands over too, is common/portfolio_mode.h.
struct StockVars {
  // Change codes, cells 1..1050: stock s day d at (s - 1) * 35 + d.
  std::array<std::int16_t, 1051> StockGrid{};
  // Names of stocks 1..30, as the last load read them from the file.
  std::array<std::string, 31> StockNames{};
  // The FTSE diary's slot codes being entered, 1..9; kept for the whole run.
  std::array<std::int16_t, 10> CurrentFtseDay{};

  void describe(forms::VarTable& t) const {
    t.addArray("StockGrid", StockGrid);
    t.addArray("StockNames", StockNames);
    t.addArray("CurrentFtseDay", CurrentFtseDay);
  }
};

}  // namespace markets::stock
