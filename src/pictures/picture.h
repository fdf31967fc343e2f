#pragma once
// Pictures as data: every picture a window carries is a list of elements
// painted in order on a ground, in the picture's own pixels. The host paints
// them at whatever size the control shows them; all drawn text lives here,
// exactly as the windows' players read it.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "forms/colour.h"

namespace pictures {

using forms::Colour;  // 0x00BBGGRR

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Stroke {
  Colour colour = 0x00000000;
  double width = 1;
};

// A solid colour or a two-colour gradient across the element's box.
struct Fill {
  enum class Direction { None, Down, Right, DownRight, Radial };
  Colour from = 0x00FFFFFF;
  std::optional<Colour> to;
  Direction direction = Direction::None;
  double opacity = 1;
};

// Generic type families; the host maps each to an installed face.
enum class Family { Sans, Serif, Condensed, Rounded, Heavy, Mono, Handwriting };

struct TextStyle {
  Family family = Family::Sans;
  double size = 16;  // pixels
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Colour colour = 0x00333333;
  double letterSpacing = 0;  // extra pixels between letters
  double wordSpacing = 0;    // extra pixels between words
};

struct Span {
  std::string text;
  TextStyle style;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// A paragraph's line height unless it sets its own: times the largest size
// of the line.
inline constexpr double kLineHeight = 1.15;

// One paragraph, wrapped at word boundaries to its block's width.
struct Paragraph {
  std::vector<Span> spans;
  HAlign align = HAlign::Left;
  double spaceBefore = 0;  // pixels
  double lineHeight = kLineHeight;
};

struct TextBlock {
  Box box;
  std::vector<Paragraph> paragraphs;
  VAlign valign = VAlign::Top;
  // Text that would overflow the box is scaled down evenly to fit it.
  bool shrinkToFit = true;
};

struct Rectangle {
  Box box;
  Fill fill;
  std::optional<Stroke> stroke;
  double radius = 0;
};

struct Ellipse {
  Box box;
  Fill fill;
  std::optional<Stroke> stroke;
};

struct Polygon {
  std::vector<Point> points;
  Fill fill;
  std::optional<Stroke> stroke;
};

struct Line {
  Point from, to;
  Stroke stroke;
};

// An SVG path ("M 0 0 L 10 0 Q ...") drawn in its own view box, mapped
// onto the element's box.
struct Path {
  std::string data;
  Box viewBox;
  Box box;
  std::optional<Fill> fill;
  std::optional<Stroke> stroke;
};

// A vendored pictogram (assets/icons/<name>.svg), tinted, fitted into its
// box keeping its proportions.
struct Icon {
  std::string name;
  Box box;
  Colour colour = 0x00000000;
  double opacity = 1;
  double rotation = 0;  // degrees, clockwise, about the box centre
};

struct Checker {
  Box box;
  double cell = 8;
  Colour a = 0x00000000, b = 0x00FFFFFF;
};

// Another picture of the catalogue, stretched into the box.
struct Nested {
  std::string picture;
  Box box;
};

// A miniature of a window as its design shows it (the posters' screenshots).
struct WindowShot {
  std::string window;
  Box box;
  // "Form55.Command1": a button clicked first, for a window that only opens
  // by way of another (empty: the window opened directly).
  std::string via;
};

using Element = std::variant<Rectangle, Ellipse, Polygon, Line, Path, Icon, Checker, TextBlock, Nested, WindowShot>;

struct Picture {
  std::string id;
  int width = 0, height = 0;  // natural size in pixels
  Colour ground = 0x00FFFFFF;
  std::vector<Element> elements;
};

// Helpers for writing pictures tersely.
Span span(std::string text, const TextStyle& style);
Paragraph paragraph(std::string text, const TextStyle& style, HAlign align = HAlign::Left, double spaceBefore = 0);

// Every text drawn in a picture, in painting order.
std::vector<std::string> textsOf(const Picture& p);

// The smallest box that holds everything the picture draws, strokes
// included; the ground alone draws nothing. Where a control shows only part
// of a picture, this is what must lie inside that part.
Box drawnExtent(const Picture& p);

}  // namespace pictures
