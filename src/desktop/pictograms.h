#pragma once
// The pictograms a picture shows: named SVG icons, fitted to their box.

#include <QPainter>

#include "pictures/picture.h"

namespace desktop {

// The icon centred in its box at its own proportions, in its colour; an
// unknown name paints nothing.
void paintIcon(QPainter& p, const pictures::Icon& icon);

}  // namespace desktop
