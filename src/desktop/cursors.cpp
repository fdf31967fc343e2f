// The mouse pointers drawn for the shapes Qt has none of.
#include "desktop/cursors.h"

#include <QBitmap>
#include <QImage>
#include <array>

namespace desktop {

namespace {

// A vertical arrow, 16 wide and 22 tall, its tip the hot spot; 'X' black,
// '.' white, blank transparent.
constexpr std::array<const char*, 22> kUpArrow = {
    "       ..       ",  //
    "      .XX.      ",  //
    "     .XXXX.     ",  //
    "    .XXXXXX.    ",  //
    "   .XXXXXXXX.   ",  //
    "  .XXXXXXXXXX.  ",  //
    " .XXXXXXXXXXXX. ",  //
    ".XXXXXXXXXXXXXX.",  //
    "......XXXX......",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     .XXXX.     ",  //
    "     ......     ",  //
};

QCursor makeUpArrow() {
  QImage img(16, static_cast<int>(kUpArrow.size()), QImage::Format_ARGB32);
  // A new QImage holds uninitialised pixels, and the loop writes nothing for blanks, so the
  // transparent ground must be laid first.
  img.fill(Qt::transparent);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < 16; ++x) {
      // The height follows the table but the width is fixed at 16, so each row needs at least 16
      // characters.
      const char c = kUpArrow[static_cast<std::size_t>(y)][x];
      if (c == 'X') img.setPixel(x, y, qRgba(0, 0, 0, 255));
      else if (c == '.') img.setPixel(x, y, qRgba(255, 255, 255, 255));
    }
  // The hot spot is column 7 of row 0, the left one of the two tip pixels in columns 7 and 8.
  return QCursor(QPixmap::fromImage(img), 7, 0);
}

const QCursor& upArrowCursor() {
  // Built at the first call and kept, since a QPixmap needs the running GUI application and must
  // not be made during static initialisation. Later calls hand out the same cursor.
  static const QCursor cursor = makeUpArrow();
  return cursor;
}

}  // namespace

QCursor cursorFor(forms::Pointer pointer) {
  switch (pointer) {
    case forms::Pointer::UpArrow: return upArrowCursor();
    case forms::Pointer::Cross: return QCursor(Qt::CrossCursor);
    case forms::Pointer::IBeam: return QCursor(Qt::IBeamCursor);
    case forms::Pointer::Hourglass: return QCursor(Qt::WaitCursor);
    case forms::Pointer::Hand: return QCursor(Qt::PointingHandCursor);
    case forms::Pointer::Arrow:
    // Both leave the switch for the plain arrow below, as would a value outside the enum, so a
    // cursor is returned in every case.
    case forms::Pointer::Default: break;
  }
  return QCursor(Qt::ArrowCursor);
}

}  // namespace desktop
