#pragma once
#include "forms/variables.h"

namespace games::sudoku {

// Program-wide variables of the sudoku.
struct SudokuVars {
  void describe(forms::VarTable& t) const { (void)t; }
};

}  // namespace games::sudoku
