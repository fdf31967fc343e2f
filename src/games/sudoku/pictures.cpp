#include "games/sudoku/pictures.h"

namespace games::sudoku {

void addSudokuPictures(pictures::Catalogue& c) { (void)c; }

}  // namespace games::sudoku
