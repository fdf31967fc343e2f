#include "pictures/all_pictures.h"

#include "betting/pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  betting::addBettingPictures(c);
}

}  // namespace pictures
