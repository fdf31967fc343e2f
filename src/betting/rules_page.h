#pragma once
// How the betting tools' rules pictures are set: dark text on a white page,
// a coloured heading over a rule, and bordered cells that stand for the
// boxes the rules speak of.

#include <string>
#include <vector>

#include "pictures/build.h"

namespace betting::page {

using ::pictures::Box;
using ::pictures::Colour;
using ::pictures::HAlign;
using ::pictures::Picture;
using ::pictures::TextStyle;

inline constexpr Colour kInk = 0x00202020;
inline constexpr Colour kWhite = 0x00FFFFFF;

// Text on the page, plain or bold.
TextStyle body(double size, Colour colour = kInk);
TextStyle strong(double size, Colour colour = kInk);

// The page's title, centred across it, over a rule of the same colour.
void heading(Picture& p, const std::string& text, Colour colour);
// Paragraphs of body text from the top of box, a little space between them.
void text(Picture& p, Box box, const std::vector<std::string>& paragraphs, double size);
void caption(Picture& p, Box box, const std::string& s, const TextStyle& look, HAlign align = HAlign::Centre);
// A bordered cell or box with its caption.
void cell(Picture& p, Box box, const std::string& s, Colour fill, const TextStyle& look);

}  // namespace betting::page
