/*
 * Assembles the plain values of a picture from short argument lists. Small results feed larger
 * ones: colours become fills, fills and strokes become shapes, and styled text becomes paragraphs
 * and then blocks. The builders share no state and return by value, so a result can be changed
 * freely before it goes into a picture; only addTextCell writes into a picture itself.
 */
#include "pictures/build.h"

#include <cmath>
#include <utility>

namespace pictures {

Picture blank(std::string id, int width, int height, Colour ground) {
  Picture p;
  p.id = std::move(id);
  p.width = width;
  p.height = height;
  p.ground = ground;
  return p;
}

TextStyle style(Family family, double size, Colour colour, bool bold, bool italic) {
  TextStyle s;
  s.family = family;
  s.size = size;
  s.colour = colour;
  s.bold = bold;
  s.italic = italic;
  return s;
}

// Works on its own copy, so the style passed in can be reused unspaced.
TextStyle spaced(TextStyle s, double letters, double words) {
  s.letterSpacing = letters;
  s.wordSpacing = words;
  return s;
}

Paragraph Lines::operator()(std::string text, const TextStyle& s, HAlign align, double spaceBefore) const {
  Paragraph p = paragraph(std::move(text), s, align, spaceBefore);
  p.lineHeight = lineHeight;
  return p;
}

TextBlock block(Box box, std::vector<Paragraph> paragraphs, VAlign valign) {
  TextBlock t;
  t.box = box;
  t.paragraphs = std::move(paragraphs);
  t.valign = valign;
  return t;
}

TextBlock textColumn(Box box, const std::vector<std::string>& paragraphs, const TextStyle& look, double gap) {
  std::vector<Paragraph> out;
  // The gap goes before each paragraph but the first, so the text starts flush with the top of the
  // box: three paragraphs with a gap of 17 get 0, 17 and 17.
  for (const std::string& s : paragraphs) out.push_back(paragraph(s, look, HAlign::Left, out.empty() ? 0 : gap));
  return block(box, std::move(out), VAlign::Top);
}

TextBlock textLine(Box box, std::string text, const TextStyle& look, HAlign align) {
  return block(box, {paragraph(std::move(text), look, align)});
}

void addTextCell(Picture& p, Box box, std::string text, Colour fill, Colour line, const TextStyle& look) {
  // The box goes in before its text, because elements are painted in order and the fill would
  // otherwise cover the words.
  p.elements.emplace_back(rect(box, solid(fill), Stroke{line, 1}));
  p.elements.emplace_back(textLine(box, std::move(text), look));
}

// Leaves the second colour empty and the direction None, which is what sets a solid fill apart
// from a gradient.
Fill solid(Colour c, double opacity) {
  Fill f;
  f.from = c;
  f.opacity = opacity;
  return f;
}

Fill gradient(Colour from, Colour to, Fill::Direction direction) {
  Fill f;
  f.from = from;
  f.to = to;
  f.direction = direction;
  return f;
}

Rectangle rect(Box box, Fill fill, std::optional<Stroke> stroke, double radius) {
  Rectangle r;
  r.box = box;
  r.fill = fill;
  r.stroke = stroke;
  r.radius = radius;
  return r;
}

Rectangle frame(Box box, Colour colour, double width, double radius) {
  return rect(box, solid(colour, 0), Stroke{colour, width}, radius);
}

Rectangle edge(double width, double height, Colour ground, Colour line, double lineWidth) {
  // A stroke straddles its outline, so the outline moves in by half the line width. For 200 x 100
  // with a line of 2 the box is {1, 1, 198, 98}, and the stroke reaches exactly 0 to 200 and 0 to
  // 100.
  return rect({lineWidth / 2, lineWidth / 2, width - lineWidth, height - lineWidth}, solid(ground),
              Stroke{line, lineWidth});
}

Ellipse ellipse(Box box, Fill fill, std::optional<Stroke> stroke) {
  Ellipse e;
  e.box = box;
  e.fill = fill;
  e.stroke = stroke;
  return e;
}

Icon icon(std::string name, Box box, Colour colour, double opacity) {
  Icon i;
  i.name = std::move(name);
  i.box = box;
  i.colour = colour;
  i.opacity = opacity;
  return i;
}

Path path(std::string data, Box viewBox, Box box, std::optional<Fill> fill, std::optional<Stroke> stroke) {
  Path p;
  p.data = std::move(data);
  p.viewBox = viewBox;
  p.box = box;
  p.fill = fill;
  p.stroke = stroke;
  return p;
}

Colour mix(Colour a, Colour b, double t) {
  const auto channel = [t](unsigned x, unsigned y) {
    // The cast to double comes before the subtraction because unsigned values would wrap when y is
    // below x: from 200 to 100 at 0.5 gives 200 - 50 = 150. A t from 0 to 1 keeps the result
    // between the two ends.
    return static_cast<unsigned>(std::lround(x + (static_cast<double>(y) - x) * t));
  };
  return rgb(channel(forms::redOf(a), forms::redOf(b)), channel(forms::greenOf(a), forms::greenOf(b)),
             channel(forms::blueOf(a), forms::blueOf(b)));
}

}  // namespace pictures
