/*
 * Fills the caller's registry with the shared variables type, Modulo1, and then with the windows
 * of each subsystem, which adds its own through its registerWindows. A forms::Run built on that
 * registry can then find a window by name, as the stock benchmarks do with "Form39".
 */
#include "all_windows.h"

#include "betting/betting.h"
#include "games/cards/cards.h"
#include "games/quiz/quiz.h"
#include "games/roulette/roulette.h"
#include "games/sudoku/sudoku.h"
#include "games/symbol_hunt/symbol_hunt.h"
#include "games/words/words.h"
#include "markets/stock/stock.h"
#include "markets/vazov/vazov.h"
#include "modulo1.h"
#include "shell/shell.h"

namespace girolandia {

void registerAllWindows(forms::Registry& registry) {
  registry.setVariables<Modulo1>();
  shell::registerWindows(registry);
  betting::registerWindows(registry);
  games::symbol_hunt::registerWindows(registry);
  games::cards::registerWindows(registry);
  markets::stock::registerWindows(registry);
  markets::vazov::registerWindows(registry);
  games::quiz::registerWindows(registry);
  games::words::registerWindows(registry);
  games::sudoku::registerWindows(registry);
  games::roulette::registerWindows(registry);
}

}  // namespace girolandia
