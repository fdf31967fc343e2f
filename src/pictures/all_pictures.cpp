#include "pictures/all_pictures.h"

#include "betting/pictures.h"
#include "shell/shell_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  shell::addShellPictures(c);
  betting::addBettingPictures(c);
}

}  // namespace pictures
