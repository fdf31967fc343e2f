#include "pictures/all_pictures.h"

#include "games/cards/pictures.h"
#include "shell/shell_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  shell::addShellPictures(c);
  games::cards::addCardPictures(c);
}

}  // namespace pictures
