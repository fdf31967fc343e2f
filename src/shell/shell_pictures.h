#pragma once
// The pictures of the shell's windows: the province map, the main menu's
// family pictures, the game posters of the sub-menus and the review band.
// The banner and the logos are the championship's: pictures/championship.h.

#include "pictures/catalogue.h"

namespace shell {

void addShellPictures(::pictures::Catalogue& catalogue);

}  // namespace shell
