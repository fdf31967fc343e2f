/*
 * Builds pages by appending to the Picture passed in: heading, text and caption add to its element
 * list, and cell goes through addTextCell with the kInk colour.
 */
#include "betting/rules_page.h"

namespace betting::page {

using namespace ::pictures;

TextStyle body(double size, Colour colour) { return style(Family::Sans, size, colour); }
TextStyle strong(double size, Colour colour) { return style(Family::Sans, size, colour, true); }

void heading(Picture& p, const std::string& text, Colour colour) {
  // Title box and rule both keep 20 units from either side: on a page 600 wide the box is 560 wide
  // and the rule runs from 20 to 580.
  const double width = p.width;
  p.elements.emplace_back(block({20, 12, width - 40, 34},
                                {paragraph(text, style(Family::Heavy, 24, colour, true), HAlign::Centre)},
                                VAlign::Top));
  p.elements.emplace_back(Line{{20, 50}, {width - 20, 50}, {colour, 2}});
}

void text(Picture& p, Box box, const std::vector<std::string>& paragraphs, double size) {
  p.elements.emplace_back(textColumn(box, paragraphs, body(size), 8));
}

void caption(Picture& p, Box box, const std::string& s, const TextStyle& look, HAlign align) {
  p.elements.emplace_back(textLine(box, s, look, align));
}

void cell(Picture& p, Box box, const std::string& s, Colour fill, const TextStyle& look) {
  addTextCell(p, box, s, fill, kInk, look);
}

}  // namespace betting::page
