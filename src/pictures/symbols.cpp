// The 48 symbols of the symbol hunt, which the memory boards show too: one
// black pictogram each on white, every one different.

#include "pictures/symbols.h"

#include <array>
#include <cstdio>
#include <optional>

#include "pictures/build.h"

namespace pictures {

namespace {

namespace plain = forms::plain;
constexpr Colour kEdgeGrey = rgb(160, 160, 160);

// The vendored pictogram of each symbol, in symbol order.
constexpr std::array<const char*, kSymbols> kSymbolIcons = {
    "sym01-watermelon", "sym02-giraffe",      "sym03-duck",         "sym04-windmill",
    "sym05-steaming-cup", "sym06-pea-pod",    "sym07-hikers",       "sym08-temple",
    "sym09-anchor",     "sym10-scales",       "sym11-deer",         "sym12-cross-disc",
    "sym13-bicycle",    "sym14-traffic-light", "sym15-campfire",    "sym16-signal-flags",
    "sym17-envelope",   "sym18-globe",        "sym19-bull-head",    nullptr,
    "sym21-lobster",    "sym22-scallop",        "sym23-handset",      "sym24-woman",
    "sym25-aeroplane",  "sym26-star",         "sym27-maple-leaf",   "sym28-pencil",
    "sym29-beer",       nullptr,             "sym31-cherries",     "sym32-drink",
    "sym33-spider",     "sym34-heart",        "sym35-note",         "sym36-arrow",
    "sym37-skull",      "sym38-smiley",       "sym39-scissors",     "sym40-desk-phone",
    "sym41-hourglass",  "sym42-candle",       "sym43-book",         "sym44-flag",
    "sym45-laptop",     "sym46-bell",         "sym47-bomb",         "sym48-glasses",
};

// No icon set has a drink can: a black can with its rims, ring pull
// and a wave across its body, drawn in a 100 x 100 view box.
void drinkCan(Picture& p, Box box) {
  const auto part = [&](const char* data, std::optional<Fill> fill, std::optional<Stroke> stroke) {
    p.elements.push_back(path(data, {0, 0, 100, 100}, box, fill, stroke));
  };
  part("M 33 20 Q 33 12 40 10 L 60 10 Q 67 12 67 20 L 71 27 L 71 85 Q 71 93 62 94 L 38 94 Q 29 93 29 85 "
       "L 29 27 Z",
       solid(plain::Black), std::nullopt);
  part("M 35 18 Q 50 23 65 18", std::nullopt, Stroke{plain::White, 2.5});
  part("M 44 13 Q 44 11 47 11 L 55 11 Q 58 11 58 13 Q 58 16 55 16 L 47 16 Q 44 16 44 13 Z", std::nullopt,
       Stroke{plain::White, 2});
  part("M 29 48 Q 40 40 50 48 T 71 48 L 71 58 Q 60 66 50 58 T 29 58 Z", solid(plain::White), std::nullopt);
  part("M 31 86 Q 50 91 69 86", std::nullopt, Stroke{plain::White, 2.5});
}

// Nor a cobra: one rearing from its coils with its hood spread,
// its head in profile and its forked tongue out, in a 100 x 100 view box.
void cobra(Picture& p, Box box) {
  const auto part = [&](const char* data, std::optional<Fill> fill, std::optional<Stroke> stroke) {
    p.elements.push_back(path(data, {0, 0, 100, 100}, box, fill, stroke));
  };
  // Two coils on the ground and the tip of the tail.
  part("M 10 88 C 10 80 27 77 50 77 C 73 77 90 80 90 88 C 90 95 73 98 50 98 C 27 98 10 95 10 88 Z", solid(plain::Black),
       std::nullopt);
  part("M 19 80 C 19 73 33 70 50 70 C 67 70 81 73 81 80 C 81 86 67 88 50 88 C 33 88 19 86 19 80 Z", solid(plain::Black),
       std::nullopt);
  part("M 17 86 C 27 91 73 91 83 86", std::nullopt, Stroke{plain::White, 2.2});
  part("M 25 78 C 34 83 66 83 75 78", std::nullopt, Stroke{plain::White, 2.2});
  part("M 89 90 C 94 89 97 85 98 79 C 100 87 96 93 89 94 Z", solid(plain::Black), std::nullopt);
  // The neck and the spread hood, its two flaps marked in white.
  part("M 52 78 C 52 72 53 68 53 62 L 67 62 C 67 68 68 72 68 78 Z", solid(plain::Black), std::nullopt);
  part("M 60 16 C 72 16 85 24 87 37 C 89 48 80 56 72 61 C 69 63 67 65 67 68 L 53 68 C 53 65 51 63 48 61 "
       "C 40 56 31 48 33 37 C 35 24 48 16 60 16 Z",
       solid(plain::Black), std::nullopt);
  part("M 50 26 C 42 32 38 40 40 47 C 42 53 50 58 55 62 M 70 26 C 78 32 82 40 80 47 C 78 53 70 58 65 62",
       std::nullopt, Stroke{plain::White, 2});
  // The head, its eye and its tongue.
  part("M 66 10 C 58 7 46 8 38 13 C 35 15 35 19 38 21 C 46 25 58 25 66 21 Z", solid(plain::Black), std::nullopt);
  part("M 50.6 15 A 2.4 2.4 0 1 0 55.4 15 A 2.4 2.4 0 1 0 50.6 15 Z", solid(plain::White), std::nullopt);
  part("M 37 17 L 27 17 L 21 12 M 27 17 L 21 22", std::nullopt, Stroke{plain::Black, 2.8});
}

// One black pictogram centred on white, with a thin grey edge. Symbol 1 is
// larger and symbols 31 to 36 one pixel shorter, as the game's pictures
// always were; the windows stretch them all to their boxes.
Picture symbolPictureOf(int s) {
  Picture p =
      blank(symbolPicture(s), s == 1 ? 476 : 384, s == 1 ? 476 : (s >= 31 && s <= 36 ? 383 : 384), plain::White);
  const double w = p.width, h = p.height;
  p.elements.push_back(edge(w, h, plain::White, kEdgeGrey, 3));
  const double margin = w * 0.14;
  if (s == 7) {
    // Two hikers, one a step behind the other.
    p.elements.push_back(icon(symbolIcon(s), {w * 0.06, h * 0.22, w * 0.56, h * 0.62}));
    p.elements.push_back(icon(symbolIcon(s), {w * 0.36, h * 0.12, w * 0.60, h * 0.74}));
  } else if (s == 20) {
    cobra(p, {margin, margin, w - 2 * margin, h - 2 * margin});
  } else if (s == 30) {
    drinkCan(p, {margin, margin, w - 2 * margin, h - 2 * margin});
  } else {
    p.elements.push_back(icon(symbolIcon(s), {margin, margin, w - 2 * margin, h - 2 * margin}));
  }
  return p;
}

}  // namespace

std::string symbolPicture(int symbol) {
  char id[32];
  std::snprintf(id, sizeof id, "symbol-hunt/symbol-%02d", symbol);
  return id;
}

const char* symbolIcon(int symbol) { return kSymbolIcons[static_cast<std::size_t>(symbol - 1)]; }

void addSymbolPictures(Catalogue& c) {
  for (int s = 1; s <= kSymbols; ++s) c.add(symbolPictureOf(s));
}

}  // namespace pictures
