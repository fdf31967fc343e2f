/*
 * Fills one catalogue by handing it to each subsystem's adder in turn. They all write into the
 * same Catalogue, whose add throws on an id it already holds, so ids must differ across
 * subsystems, not only within one.
 */
#include "pictures/all_pictures.h"

#include "betting/pictures.h"
#include "games/cards/pictures.h"
#include "games/quiz/pictures.h"
#include "games/roulette/pictures.h"
#include "games/sudoku/pictures.h"
#include "games/symbol_hunt/pictures.h"
#include "games/words/pictures.h"
#include "markets/stock/pictures.h"
#include "markets/vazov/pictures.h"
#include "shell/shell_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  shell::addShellPictures(c);
  betting::addBettingPictures(c);
  games::symbol_hunt::addSymbolHuntPictures(c);
  games::cards::addCardPictures(c);
  markets::stock::addStockPictures(c);
  markets::vazov::addVazovPictures(c);
  games::quiz::addQuizPictures(c);
  games::words::addWordsPictures(c);
  games::sudoku::addSudokuPictures(c);
  games::roulette::addRoulettePictures(c);
}

}  // namespace pictures
