#include "pictures/all_pictures.h"

#include "betting/pictures.h"
#include "games/cards/pictures.h"
#include "games/symbol_hunt/pictures.h"
#include "shell/shell_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  shell::addShellPictures(c);
  betting::addBettingPictures(c);
  games::symbol_hunt::addSymbolHuntPictures(c);
  games::cards::addCardPictures(c);
}

}  // namespace pictures
