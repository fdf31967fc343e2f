#include "games/sudoku/sudoku.h"

namespace games::sudoku {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace games::sudoku
