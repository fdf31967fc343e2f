#pragma once
// The text blocks a picture shows.

#include <QPainter>

#include "pictures/picture.h"

namespace desktop {

// The block's paragraphs in its box, aligned as it says; shrunk evenly to
// fit when it asks to be.
void paintText(QPainter& p, const pictures::TextBlock& block);

}  // namespace desktop
