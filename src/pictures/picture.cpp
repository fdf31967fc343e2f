/*
 * Builds the text parts of a picture and reads finished pictures back, for their words and for the
 * area they cover. Both readers walk the element list and pick out the variant's alternatives by
 * type. Neither looks inside a nested picture: its texts are not listed, and only its box counts
 * towards the extent.
 */
#include "pictures/picture.h"

#include <algorithm>
#include <limits>

namespace pictures {

Span span(std::string text, const TextStyle& style) { return Span{std::move(text), style}; }

Paragraph paragraph(std::string text, const TextStyle& style, HAlign align, double spaceBefore) {
  Paragraph p;
  p.spans.push_back(span(std::move(text), style));
  p.align = align;
  p.spaceBefore = spaceBefore;
  return p;
}

std::vector<std::string> textsOf(const Picture& p) {
  std::vector<std::string> out;
  for (const auto& e : p.elements) {
    if (const auto* t = std::get_if<TextBlock>(&e)) {
      for (const auto& para : t->paragraphs) {
        // Spans are joined without a separator, so a paragraph in several styles comes out as one
        // string.
        std::string whole;
        for (const auto& s : para.spans) whole += s.text;
        out.push_back(whole);
      }
    }
  }
  return out;
}

Box drawnExtent(const Picture& p) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The bounds start inside out, so the first box taken sets all four sides.
  double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
  const auto take = [&](Box b, double pad) {
    x0 = std::min(x0, b.x - pad);
    y0 = std::min(y0, b.y - pad);
    x1 = std::max(x1, b.x + b.w + pad);
    y1 = std::max(y1, b.y + b.h + pad);
  };
  // Half the stroke lies outside the outline: a box {10, 10, 20, 20} with a stroke of 4 extends to
  // {8, 8, 24, 24}.
  const auto half = [](const std::optional<Stroke>& s) { return s ? s->width / 2 : 0.0; };
  // Each alternative of Element has its branch here; a new one without a branch would be left out
  // of the extent with no error.
  for (const Element& e : p.elements) {
    if (const auto* r = std::get_if<Rectangle>(&e)) take(r->box, half(r->stroke));
    else if (const auto* el = std::get_if<Ellipse>(&e)) take(el->box, half(el->stroke));
    else if (const auto* poly = std::get_if<Polygon>(&e)) {
      // A point counts as a box of no size, widened only by the stroke.
      for (const Point& pt : poly->points) take({pt.x, pt.y, 0, 0}, half(poly->stroke));
    } else if (const auto* l = std::get_if<Line>(&e)) {
      take({l->from.x, l->from.y, 0, 0}, l->stroke.width / 2);
      take({l->to.x, l->to.y, 0, 0}, l->stroke.width / 2);
    } else if (const auto* path = std::get_if<Path>(&e)) take(path->box, half(path->stroke));
    else if (const auto* i = std::get_if<Icon>(&e)) take(i->box, 0);
    else if (const auto* c = std::get_if<Checker>(&e)) take(c->box, 0);
    else if (const auto* t = std::get_if<TextBlock>(&e)) take(t->box, 0);
    else if (const auto* n = std::get_if<Nested>(&e)) take(n->box, 0);
    else if (const auto* w = std::get_if<WindowShot>(&e)) take(w->box, 0);
  }
  // Still inside out means nothing was taken; the subtraction below would then yield infinite
  // sizes.
  if (x0 > x1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace pictures
