#pragma once
// The pictures of the shell's windows: the banner, the maker's logo, the
// province map, the main menu's family pictures, the game posters of the
// sub-menus and the review band.

#include "pictures/catalogue.h"

namespace shell {

void addShellPictures(::pictures::Catalogue& catalogue);

// Names of our own invention, drawn in the pictures.
inline constexpr const char* kOrganiserName[] = {"associazione", "amici di girolandia"};
inline constexpr const char* kMakerName = "LUDOTECA ZUZOVAR";

}  // namespace shell
