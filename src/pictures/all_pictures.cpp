#include "pictures/all_pictures.h"

#include "games/symbol_hunt/pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  (void)c;
  games::symbol_hunt::addSymbolHuntPictures(c);
}

}  // namespace pictures
