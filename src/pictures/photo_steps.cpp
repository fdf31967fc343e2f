/*
 * Lays the steps as one text column over a white, black-edged ground.
 */
#include "pictures/photo_steps.h"

#include <utility>

#include "pictures/build.h"

namespace pictures {

Picture photoStepsCard(std::string id, int width, int height, Colour ink, const std::vector<std::string>& steps) {
  Picture p = blank(std::move(id), width, height, forms::plain::White);
  p.elements.push_back(edge(width, height, forms::plain::White, forms::plain::Black, 2));

  // The default line height gives 15 * 1.15 = 17.25, so about one line.
  const double emptyLine = 17;  // one line of this size
  // Margins of 16 at the sides and 12 above and below: a 300 x 200 card leaves 268 x 176 for text.
  p.elements.push_back(
      textColumn({16, 12, width - 32.0, height - 24.0}, steps, style(Family::Sans, 15, ink), emptyLine));
  return p;
}

}  // namespace pictures
