#include "pictures/all_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  (void)c;
}

}  // namespace pictures
