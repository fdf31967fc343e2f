#pragma once
// Miniatures of windows for the posters, taken by the host before the
// pictures that show them are rendered: the painter opens no window.

#include <QImage>
#include <string>
#include <vector>

#include "desktop/picture_renderer.h"

namespace desktop {

// A window of the program as its design shows it right after it opens, at
// its client size; taken in a scratch run and kept by the current renderer.
// via, when given, names a button ("Form55.Command1") clicked first in that
// run, for a window reached only through another. Null when there is no
// such window.
QImage windowMiniature(const std::string& window, const std::string& via = {});

// Takes the miniatures the asked pictures show that are not kept yet.
void takeWindowShotsFor(const std::vector<RenderRequest>& requests);

}  // namespace desktop
