#pragma once
// Ids of the pictures the sudoku carry.

#include "pictures/catalogue.h"

namespace games::sudoku {

inline constexpr const char* kPhotoStepsPicture = "sudoku/photo-steps";

void addSudokuPictures(pictures::Catalogue& c);

}  // namespace games::sudoku
