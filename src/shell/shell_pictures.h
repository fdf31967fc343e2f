#pragma once
// The pictures of the shell's windows: the banner, the maker's logo, the
// province map, the main menu's family pictures, the game posters of the
// sub-menus and the review band.

#include "pictures/catalogue.h"

namespace shell {

void addShellPictures(::pictures::Catalogue& catalogue);

// The organiser's logo, a pin with a star in a blue ring, drawn into a
// square box of p; every banner that names the organiser carries it.
void addOrganiserLogo(::pictures::Picture& p, ::pictures::Box box);

// Names of our own invention, drawn in the pictures: the organiser's as its
// logo sets it on two lines and as a sentence names it.
inline constexpr const char* kOrganiserName[] = {"associazione", "amici di girolandia"};
inline constexpr const char* kOrganiserFullName = "Associazione Amici di Girolandia";
inline constexpr const char* kMakerName = "LUDOTECA ZUZOVAR";
// The championship as the games' rules and photo steps name it.
inline constexpr const char* kChampionship = "Campionato GIROLANDIA 2020";

}  // namespace shell
