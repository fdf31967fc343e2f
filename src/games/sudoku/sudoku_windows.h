#pragma once
// Registration of the sudoku's windows, one function per file.

#include "forms/registry.h"

namespace games::sudoku {

void registerSetupWindow(forms::Registry& registry);
void registerGeneratorWindow(forms::Registry& registry);
void registerBoardWindow(forms::Registry& registry);
void registerInstructionWindows(forms::Registry& registry);

}  // namespace games::sudoku
