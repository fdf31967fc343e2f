#pragma once
// The designer's type faces mapped to faces installed from Debian's font
// packages, with the same metrics where such a face exists. Sizes are in
// points at 96 dots per inch, so that the layouts are the design's.

#include <QFont>

#include "forms/control.h"
#include "pictures/picture.h"

namespace desktop {

// A control's font: pixel size from the point size at 96 dpi.
QFont qtFont(const forms::Font& f);

// A picture's text style at the given scale (1: the picture's own pixels).
QFont qtFont(const pictures::TextStyle& style, double scale = 1.0);

}  // namespace desktop
