#pragma once
// The windows of the sudoku: setup, solution generator, board and the photo-steps window.

#include "forms/registry.h"

namespace games::sudoku {

void registerWindows(forms::Registry& registry);

}  // namespace games::sudoku
