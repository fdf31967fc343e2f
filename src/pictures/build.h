#pragma once
// Builders for writing pictures tersely. Each sets the fields it names and
// leaves every other one at the element's own default.

#include <optional>
#include <string>
#include <vector>

#include "pictures/picture.h"

namespace pictures {

using forms::rgb;

// A picture with nothing on its ground yet.
Picture blank(std::string id, int width, int height, Colour ground);

TextStyle style(Family family, double size, Colour colour, bool bold = false, bool italic = false);
// The same style with extra pixels between letters and between words.
TextStyle spaced(TextStyle s, double letters, double words = 0);

// One-span paragraphs at one line height, centred unless told. A file whose
// pictures set their lines closer or looser than the paragraph default says
// so once, `constexpr Lines line{1.1};`, and writes `line("text", style)`.
struct Lines {
  double lineHeight = kLineHeight;
  Paragraph operator()(std::string text, const TextStyle& s, HAlign align = HAlign::Centre,
                       double spaceBefore = 0) const;
};

// A text block; its paragraphs sit in the middle of the box unless told
// (a bare TextBlock starts at the top).
TextBlock block(Box box, std::vector<Paragraph> paragraphs, VAlign valign = VAlign::Middle);
// Paragraphs in one look from the top of box, left-aligned, gap pixels
// between them.
TextBlock textColumn(Box box, const std::vector<std::string>& paragraphs, const TextStyle& look, double gap);
// One paragraph in the middle of box.
TextBlock textLine(Box box, std::string text, const TextStyle& look, HAlign align = HAlign::Centre);
// A filled box edged in one pixel of line, its text in the middle: the boxes
// and keys that rules pictures speak of.
void addTextCell(Picture& p, Box box, std::string text, Colour fill, Colour line, const TextStyle& look);

Fill solid(Colour c, double opacity = 1);
Fill gradient(Colour from, Colour to, Fill::Direction direction = Fill::Direction::Down);

Rectangle rect(Box box, Fill fill, std::optional<Stroke> stroke = std::nullopt, double radius = 0);
// A frame alone: a stroke with a transparent fill.
Rectangle frame(Box box, Colour colour, double width, double radius = 0);
// A ground of width x height with a frame of lineWidth along its edges,
// the stroke wholly inside.
Rectangle edge(double width, double height, Colour ground, Colour line, double lineWidth);
Ellipse ellipse(Box box, Fill fill, std::optional<Stroke> stroke = std::nullopt);
Icon icon(std::string name, Box box, Colour colour = rgb(0, 0, 0), double opacity = 1);
// An SVG path drawn in its own view box, mapped onto box.
Path path(std::string data, Box viewBox, Box box, std::optional<Fill> fill, std::optional<Stroke> stroke = std::nullopt);

// The colour a fraction t of the way from a to b, channel by channel.
Colour mix(Colour a, Colour b, double t);

}  // namespace pictures
