/*
 * Passes the caller's registry to four registration functions in turn: setup, generator, board,
 * then instructions.
 */
#include "games/sudoku/sudoku.h"

#include "games/sudoku/sudoku_windows.h"

namespace games::sudoku {

void registerWindows(forms::Registry& registry) {
  registerSetupWindow(registry);
  registerGeneratorWindow(registry);
  registerBoardWindow(registry);
  registerInstructionWindows(registry);
}

}  // namespace games::sudoku
