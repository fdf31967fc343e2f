#pragma once
// The championship's own pictures and names, which the shell's windows and
// the games' windows carry alike.

#include "pictures/catalogue.h"
#include "pictures/picture.h"

namespace pictures {

// The ids keep the names they were first given: scenarios name them.
inline constexpr const char* kChampionshipBanner = "shell/championship-banner";
inline constexpr const char* kMakerLogo = "shell/maker-logo";

void addChampionshipPictures(Catalogue& c);

// The championship's own colours, which the pictures of the shell share.
inline constexpr Colour kHouseDarkBlue = forms::rgb(22, 42, 122);
inline constexpr Colour kHouseRed = forms::rgb(206, 24, 30);
inline constexpr Colour kHouseOrange = forms::rgb(244, 128, 30);
inline constexpr Colour kHouseGold = forms::rgb(232, 188, 48);

// The organiser's logo, a pin with a star in a blue ring, drawn into a
// square box of p; every banner that names the organiser carries it.
void addOrganiserLogo(Picture& p, Box box);

// Names of our own invention, drawn in the pictures: the organiser's as its
// logo sets it on two lines and as a sentence names it.
inline constexpr const char* kOrganiserName[] = {"associazione", "amici di girolandia"};
inline constexpr const char* kOrganiserFullName = "Associazione Amici di Girolandia";
inline constexpr const char* kMakerName = "LUDOTECA ZUZOVAR";
// The championship as the games' rules and photo steps name it.
inline constexpr const char* kChampionship = "Campionato GIROLANDIA 2020";

}  // namespace pictures
