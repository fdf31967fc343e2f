#pragma once
// Ids of the pictures the sudoku carry.

#include "pictures/catalogue.h"

namespace games::sudoku {

void addSudokuPictures(pictures::Catalogue& c);

}  // namespace games::sudoku
