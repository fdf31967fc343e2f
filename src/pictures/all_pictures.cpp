#include "pictures/all_pictures.h"

#include "games/cards/pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  games::cards::addCardPictures(c);
}

}  // namespace pictures
