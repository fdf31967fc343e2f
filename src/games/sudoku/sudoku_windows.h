#pragma once
// Registration of the sudoku's windows, one function per file.

#include "forms/registry.h"

namespace games::sudoku {

void registerInstructionWindows(forms::Registry& registry);

}  // namespace games::sudoku
