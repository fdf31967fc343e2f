#pragma once
// Modulo1: the program-wide variables, every subsystem's part joined in one
// object for the run, which scripts read as Modulo1.Name(i). Only the top
// of the program (the window list, the driver, tests) includes this; a
// window reaches its own part with run.vars<Part>().

#include "betting/betting_vars.h"
#include "common/portfolio_mode.h"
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

namespace girolandia {

struct Modulo1 : forms::Module<common::PortfolioModeVars,
                               markets::stock::StockVars,
                               games::symbol_hunt::SymbolHuntVars,
                               games::cards::CardBetVars,
                               betting::BettingVars,
                               markets::vazov::VazovVars,
                               games::quiz::QuizVars,
                               games::words::WordsVars,
                               games::sudoku::SudokuVars,
                               games::roulette::RouletteVars> {};

inline Modulo1& modulo1(forms::Run& run) { return run.vars<Modulo1>(); }

}  // namespace girolandia
