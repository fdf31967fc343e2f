/*
 * Gathers the pictures of the shared sets and of each subsystem into a single catalogue. The first
 * call of catalogue() creates an empty one, passes it through every add function and keeps the
 * result; later calls return that same object.
 */
#include "all_pictures.h"

#include "betting/pictures.h"
#include "games/cards/pictures.h"
#include "games/quiz/pictures.h"
#include "games/roulette/pictures.h"
#include "games/sudoku/pictures.h"
#include "games/symbol_hunt/pictures.h"
#include "games/words/pictures.h"
#include "markets/stock/pictures.h"
#include "markets/vazov/pictures.h"
#include "pictures/championship.h"
#include "pictures/symbols.h"
#include "shell/shell_pictures.h"

namespace pictures {

namespace {

void addAllPictures(Catalogue& c) {
  addChampionshipPictures(c);
  addSymbolPictures(c);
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

}  // namespace

const Catalogue& catalogue() {
  // Initialised once even if several threads make the first call. A new subsystem's pictures must
  // be added in addAllPictures, as callers get a const reference.
  static const Catalogue all = [] {
    Catalogue c;
    addAllPictures(c);
    return c;
  }();
  return all;
}

}  // namespace pictures
