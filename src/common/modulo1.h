/*
 * Joins the variable blocks of the separate subsystems into one object by inheritance, so code
 * holding a Modulo1 reaches each variable as a direct member, while table() gathers the
 * descriptions of all the blocks into one list.
 */
#pragma once
// Modulo1: the program-wide variables. One object for the run, untouched by
// any window operation; each part belongs to the subsystem that declares it.

#include "betting/betting_vars.h"
#include "forms/run.h"
#include "forms/variables.h"
#include "games/cards/cards_vars.h"
#include "games/quiz/quiz_vars.h"
#include "games/roulette/roulette_vars.h"
#include "games/sudoku/sudoku_vars.h"
#include "games/symbol_hunt/symbol_hunt_vars.h"
#include "games/words/words_vars.h"
#include "markets/stock/stock_vars.h"
#include "markets/vazov/vazov_vars.h"

namespace common {

// Two bases must not declare the same variable name, or its unqualified use through Modulo1
// becomes ambiguous.
struct Modulo1 : markets::stock::StockVars,
                 games::symbol_hunt::SymbolHuntVars,
                 games::cards::CardBetVars,
                 betting::BettingVars,
                 markets::vazov::VazovVars,
                 games::quiz::QuizVars,
                 games::words::WordsVars,
                 games::sudoku::SudokuVars,
                 games::roulette::RouletteVars {
  // Each base has its own describe, hence the qualified calls. A base added above also needs a
  // line here, or its variables stay out of the table.
  forms::VarTable table() const {
    forms::VarTable t;
    markets::stock::StockVars::describe(t);
    games::symbol_hunt::SymbolHuntVars::describe(t);
    games::cards::CardBetVars::describe(t);
    betting::BettingVars::describe(t);
    markets::vazov::VazovVars::describe(t);
    games::quiz::QuizVars::describe(t);
    games::words::WordsVars::describe(t);
    games::sudoku::SudokuVars::describe(t);
    games::roulette::RouletteVars::describe(t);
    return t;
  }
};

inline Modulo1& modulo1(forms::Run& run) { return run.module<Modulo1>(); }

}  // namespace common
