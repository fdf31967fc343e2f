#include "pictures/picture.h"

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
        std::string whole;
        for (const auto& s : para.spans) whole += s.text;
        out.push_back(whole);
      }
    }
  }
  return out;
}

}  // namespace pictures
