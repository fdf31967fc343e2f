// The championship's own pictures, carried by the shell and the games alike:
// its banner and the maker's logo. Sizes are the pictures' natural sizes in
// pixels; the windows stretch them to their buttons.

#include "pictures/championship.h"

#include <string>

#include "pictures/build.h"

namespace pictures {

namespace {

namespace plain = forms::plain;

// The lines sit closer than the paragraph default, as in the shell's pictures.
constexpr Lines line{1.1};

// --- the championship banner -------------------------------------------------

Picture banner() {
  Picture p{kChampionshipBanner, 3222, 522, plain::White, {}};
  p.elements.push_back(frame({18, 18, 3186, 486}, kHouseOrange, 36));
  addOrganiserLogo(p, {110, 81, 360, 360});
  p.elements.push_back(block({540, 70, 1150, 380},
                             {line(kOrganiserName[0], style(Family::Sans, 118, kHouseDarkBlue), HAlign::Left),
                              line(kOrganiserName[1], style(Family::Sans, 138, kHouseDarkBlue, true), HAlign::Left)}));
  p.elements.push_back(rect({1760, 70, 8, 382}, solid(kHouseOrange)));
  p.elements.push_back(block({1830, 60, 1320, 400},
                             {line("CAMPIONATO", style(Family::Heavy, 150, kHouseRed, true)),
                              line("GIROLANDIA 2020", style(Family::Heavy, 150, kHouseRed, true))}));
  return p;
}

// --- the maker's logo --------------------------------------------------------

Picture makerLogo() {
  Picture p{kMakerLogo, 789, 97, rgb(20, 110, 44), {}};
  for (int stripe = 0; stripe < 7; ++stripe)
    p.elements.push_back(rect({0, 4.0 + stripe * 13.5, 789, 6.5}, solid(rgb(44, 150, 68))));
  // A three-dimensional triangle at each end.
  for (const double x : {8.0, 701.0}) {
    p.elements.push_back(icon("ui-pyramid", {x + 4, 12, 80, 80}, rgb(10, 50, 20), 0.6));
    p.elements.push_back(icon("ui-pyramid", {x, 8, 80, 80}, kHouseGold));
  }
  // The maker's name, one letter die per letter.
  const std::string name = kMakerName;
  const double slot = (690.0 - 98.0) / static_cast<double>(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ' ') continue;
    const Box die{98 + slot * static_cast<double>(i) + 1.5, 27, slot - 3, slot - 3};
    p.elements.push_back(rect({die.x + 2, die.y + 3, die.w, die.h}, solid(rgb(8, 50, 20), 0.7), {}, 6));
    p.elements.push_back(rect(die, gradient(plain::White, rgb(222, 228, 222)), Stroke{rgb(40, 60, 40), 1}, 6));
    p.elements.push_back(block(die, {line(std::string(1, name[i]), style(Family::Heavy, 25, rgb(16, 84, 36), true))}));
  }
  return p;
}

}  // namespace

// Drawn for a box of 360 pixels, scaled to the one given.
void addOrganiserLogo(Picture& p, Box box) {
  const double k = box.w / 360;
  p.elements.push_back(rect(box, gradient(rgb(52, 96, 196), kHouseDarkBlue, Fill::Direction::Radial),
                            Stroke{kHouseOrange, 14 * k}, box.w / 2));
  p.elements.push_back(icon("ui-map-pin", {box.x + 60 * k, box.y + 44 * k, 240 * k, 250 * k}, plain::White));
  p.elements.push_back(icon("ui-star", {box.x + 145 * k, box.y + 94 * k, 70 * k, 70 * k}, kHouseOrange));
}

void addChampionshipPictures(Catalogue& c) {
  c.add(banner());
  c.add(makerLogo());
}

}  // namespace pictures
