#include "pictures/all_pictures.h"

#include "shell/shell_pictures.h"

namespace pictures {

void addAllPictures(Catalogue& c) {
  shell::addShellPictures(c);
}

}  // namespace pictures
