#include "pictures/photo_steps.h"

#include <utility>

#include "pictures/build.h"

namespace pictures {

Picture photoStepsCard(std::string id, int width, int height, Colour ink, const std::vector<std::string>& steps) {
  constexpr Colour kWhite = rgb(255, 255, 255), kBlack = rgb(0, 0, 0);
  Picture p = blank(std::move(id), width, height, kWhite);
  p.elements.push_back(edge(width, height, kWhite, kBlack, 2));

  const TextStyle text = style(Family::Sans, 15, ink);
  const double emptyLine = 17;  // one line of this size
  std::vector<Paragraph> paragraphs;
  for (const std::string& step : steps)
    paragraphs.push_back(paragraph(step, text, HAlign::Left, paragraphs.empty() ? 0 : emptyLine));
  p.elements.push_back(block({16, 12, width - 32.0, height - 24.0}, std::move(paragraphs), VAlign::Top));
  return p;
}

}  // namespace pictures
