#pragma once
// Paints the catalogue's pictures: every element kind, at any size, the
// picture's natural size mapped onto the target. A picture that is not in
// the catalogue paints nothing.

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pictures/picture.h"

namespace desktop {

// The miniatures of windows that pictures show, by window and the button
// clicked first to reach it; taken above the painter, which opens no window.
using WindowShots = std::map<std::pair<std::string, std::string>, QImage>;

// The picture stretched into target; a miniature it shows is drawn from
// shots, and left out when it is not there.
void paintPicture(QPainter& p, const pictures::Picture& picture, const QRectF& target,
                  const WindowShots* shots = nullptr);

std::optional<QSize> naturalSize(std::string_view id);

// The miniatures the picture shows, those of the pictures nested in it
// included: each window with the button clicked first to reach it.
std::vector<std::pair<std::string, std::string>> windowsShownBy(const pictures::Picture& picture);

}  // namespace desktop
