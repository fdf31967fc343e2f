#pragma once
// Twips to logical pixels: 15 twips a pixel, the design's layout on a 96-dpi
// screen. Edges are rounded, not sizes, so that touching controls stay
// touching.

#include <QRect>
#include <algorithm>
#include <cmath>

namespace desktop {

constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect pxRect(double left, double top, double width, double height) {
  const int x0 = px(left), y0 = px(top);
  return QRect(x0, y0, std::max(0, px(left + width) - x0), std::max(0, px(top + height) - y0));
}

// The middle of a pixel, in twips, for the run time's hit test.
inline double twipsAt(int pixel) { return (pixel + 0.5) * kTwipsPerPixel; }

}  // namespace desktop
