#pragma once
// The designer's colours (0x00BBGGRR, or a theme entry when the top bit is
// set) as Qt colours.

#include <QColor>

#include "forms/colour.h"

namespace desktop {

inline QColor qColour(forms::Colour c) {
  const forms::Colour rgb = forms::resolveColour(c);
  return QColor(static_cast<int>(forms::redOf(rgb)), static_cast<int>(forms::greenOf(rgb)),
                static_cast<int>(forms::blueOf(rgb)));
}

}  // namespace desktop
