#pragma once
// SVG path data ("M 0 0 L 10 0 Q ... Z") read into a QPainterPath. Data
// that cannot be read ends the path where the fault is: what came before
// it is kept, nothing after it is guessed.

#include <QPainterPath>
#include <string_view>

namespace desktop {

QPainterPath parseSvgPath(std::string_view data);

}  // namespace desktop
