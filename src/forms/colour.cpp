#include "forms/colour.h"

#include <array>

namespace forms {

namespace {
constexpr std::array<Colour, 25> kClassicTheme = {
    rgb(192, 192, 192),  // scroll bar
    rgb(0, 128, 128),    // desktop
    rgb(0, 0, 128),      // active title bar
    rgb(128, 128, 128),  // inactive title bar
    rgb(192, 192, 192),  // menu bar
    rgb(255, 255, 255),  // window background
    rgb(0, 0, 0),        // window frame
    rgb(0, 0, 0),        // menu text
    rgb(0, 0, 0),        // window text
    // Title bar text: a middle grey rather than white, as the windows use it
    // as a ground under white text and under black text alike; this shade
    // keeps both at a contrast above 4.5 to 1.
    rgb(118, 118, 118),
    rgb(192, 192, 192),  // active border
    rgb(192, 192, 192),  // inactive border
    rgb(128, 128, 128),  // application workspace
    rgb(0, 0, 128),      // highlight
    rgb(255, 255, 255),  // highlight text
    rgb(192, 192, 192),  // button face
    rgb(128, 128, 128),  // button shadow
    rgb(128, 128, 128),  // grey text
    rgb(0, 0, 0),        // button text
    rgb(192, 192, 192),  // inactive title bar text
    rgb(255, 255, 255),  // button highlight
    rgb(0, 0, 0),        // button dark shadow
    rgb(223, 223, 223),  // button light
    rgb(0, 0, 0),        // tooltip text
    rgb(255, 255, 225),  // tooltip background
};
}  // namespace

Colour resolveColour(Colour c) {
  if (!isSystemColour(c)) return c & 0x00FFFFFFu;
  const auto index = c & 0xFFu;
  // An unknown theme entry shows as window text rather than garbage.
  return index < kClassicTheme.size() ? kClassicTheme[index] : rgb(0, 0, 0);
}

}  // namespace forms
