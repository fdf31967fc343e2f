#pragma once
// Modulo1: the program-wide variables. One object for the run, untouched by
// any window operation; each part belongs to the subsystem that declares it.

#include "forms/run.h"
#include "forms/variables.h"
#include "games/cards/cards_vars.h"
#include "markets/stock/stock_vars.h"

namespace common {

struct Modulo1 : markets::stock::StockVars, games::cards::CardBetVars {
  forms::VarTable table() const {
    forms::VarTable t;
    markets::stock::StockVars::describe(t);
    games::cards::CardBetVars::describe(t);
    return t;
  }
};

inline Modulo1& modulo1(forms::Run& run) { return run.module<Modulo1>(); }

}  // namespace common
