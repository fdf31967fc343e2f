#pragma once
// What the window's surface paints itself: labels, images, shapes and lines,
// and the faces of frames and picture boxes, as the classic desktop drew
// them.

#include <QImage>
#include <QPainter>
#include <QFont>
#include <QRect>
#include <QRectF>

#include "forms/control.h"

namespace desktop {

// The control's box on its container's surface, in logical pixels; for a
// line the box its stroke covers.
QRect surfaceRect(const forms::Control& c);

// file: the decoded picture file of an image whose Picture is a drive path.
void paintGraphical(QPainter& p, const forms::Control& c, const QRect& r, double devicePixelRatio,
                    const QImage* file = nullptr);

// The two-pixel sunken edge of bordered images, labels and picture boxes.
void paintSunkenEdge(QPainter& p, const QRect& r);

// A frame's face: ground, etched border with its caption.
void paintFrameFace(QPainter& p, const forms::Control& frame, const QRect& r);
// A picture box's face: ground, border, its picture at natural size.
void paintPictureBoxFace(QPainter& p, const forms::Control& box, const QRect& r, double devicePixelRatio,
                         const QImage* file = nullptr);

// The box inside a control's border where its picture goes.
QRect pictureBox(const forms::Control& c, const QRect& r);

// A window's own ground: its colour and its picture, unscaled from the top left.
void paintWindowGround(QPainter& p, forms::Colour back, const std::string& picture, const QRect& client,
                       const QRect& dirty, double devicePixelRatio);

QString displayText(const std::string& s);

// Where and how a label sets its caption in the box inside its border:
// drawn with these flags in this box, clipped to the inner box, on a device
// of that pixel ratio.
struct CaptionPlace {
  QRectF box;
  int flags;
};
CaptionPlace labelCaptionPlace(const QFont& font, forms::Align align, const QString& text, const QRect& inner,
                               double devicePixelRatio = 1.0);

}  // namespace desktop
