#include "betting/rules_page.h"

namespace betting::page {

using namespace ::pictures;

TextStyle body(double size, Colour colour) { return style(Family::Sans, size, colour); }
TextStyle strong(double size, Colour colour) { return style(Family::Sans, size, colour, true); }

void heading(Picture& p, const std::string& text, Colour colour) {
  const double width = p.width;
  p.elements.emplace_back(block({20, 12, width - 40, 34},
                                {paragraph(text, style(Family::Heavy, 24, colour, true), HAlign::Centre)},
                                VAlign::Top));
  p.elements.emplace_back(Line{{20, 50}, {width - 20, 50}, {colour, 2}});
}

void text(Picture& p, Box box, const std::vector<std::string>& paragraphs, double size) {
  std::vector<Paragraph> out;
  for (const std::string& s : paragraphs) out.push_back(paragraph(s, body(size), HAlign::Left, out.empty() ? 0 : 8));
  p.elements.emplace_back(block(box, std::move(out), VAlign::Top));
}

void caption(Picture& p, Box box, const std::string& s, const TextStyle& look, HAlign align) {
  p.elements.emplace_back(block(box, {paragraph(s, look, align)}));
}

void cell(Picture& p, Box box, const std::string& s, Colour fill, const TextStyle& look) {
  p.elements.emplace_back(rect(box, solid(fill), Stroke{kInk, 1}));
  caption(p, box, s, look);
}

}  // namespace betting::page
