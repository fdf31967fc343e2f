// The picture painter: each kind of element where the picture puts it,
// scaled to the target; text wrapped and kept inside its block; what is not
// there paints nothing.
#include <gtest/gtest.h>

#include <QPainter>
#include <string>
#include <vector>

#include "all_pictures.h"
#include "desktop/miniature.h"
#include "desktop/picture_painter.h"
#include "desktop/picture_renderer.h"
#include "desktop/svg_path.h"
#include "forms/colour.h"

using namespace pictures;

namespace {

// The canvas starts fully transparent, so a pixel the painter leaves alone keeps alpha 0. The
// target rectangle is the whole image whatever the picture's own proportions, so the two axes may
// scale by different factors.
QImage paint(const Picture& p, QSize size) {
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter painter(&img);
  desktop::paintPicture(painter, p, QRectF(QPointF(0, 0), QSizeF(size)));
  return img;
}

// Building a QColor from a QRgb drops the alpha and makes it opaque, so an unpainted transparent
// pixel reads as black here. Tests that expect black therefore need a picture with a ground of
// another colour.
QColor at(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

// Only the first colour is set; the second colour and the direction stay at their defaults, and
// the tests expect one even colour throughout the shape.
Fill solid(Colour c) {
  Fill f;
  f.from = c;
  return f;
}

// The box that holds every pixel differing from the ground.
QRect inkBox(const QImage& img, QRgb ground) {
  // Uniting with a null rectangle gives the other one, so the first differing pixel starts the box
  // and an image with none returns an empty box. The comparison is exact, so faint antialiased
  // edge pixels count as ink.
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST(PicturePainter, ShapesLandWhereThePictureSaysScaledToTheTarget) {
  Picture p{"t/shapes", 100, 50, forms::rgb(255, 255, 255), {}};
  p.elements.push_back(Rectangle{{0, 0, 50, 50}, solid(forms::rgb(255, 0, 0)), {}, 0});
  p.elements.push_back(Ellipse{{60, 10, 30, 30}, solid(forms::rgb(0, 0, 255)), {}});
  Polygon tri;
  tri.points = {{50, 0}, {60, 0}, {55, 10}};
  tri.fill = solid(forms::rgb(0, 128, 0));
  p.elements.push_back(tri);
  // Stretched to twice the width and four times the height.
  const QImage img = paint(p, QSize(200, 200));
  // Each point divides by 2 across and 4 down: (50, 100) is (25, 25) in the square, (150, 100) is
  // the ellipse's centre (75, 25), (110, 10) is (55, 2.5) inside the triangle, and (190, 190) is
  // (95, 47.5) on bare ground. All lie clear of the edges, where blending would break an exact
  // match.
  EXPECT_EQ(at(img, 50, 100), QColor(255, 0, 0));
  EXPECT_EQ(at(img, 150, 100), QColor(0, 0, 255));
  EXPECT_EQ(at(img, 110, 10), QColor(0, 128, 0));
  EXPECT_EQ(at(img, 190, 190), QColor(255, 255, 255));
}

TEST(PicturePainter, GradientsRunFromOneColourToTheOther) {
  Picture p{"t/gradient", 100, 100, 0, {}};
  Fill f;
  f.from = forms::rgb(0, 0, 0);
  f.to = forms::rgb(255, 255, 255);
  f.direction = Fill::Direction::Down;
  p.elements.push_back(Rectangle{{0, 0, 100, 100}, f, {}, 0});
  const QImage img = paint(p, QSize(100, 100));
  // Row 2 lies about 2.5% of the way down, near grey 6, and row 97 about 97.5%, near 249; the
  // bounds leave room for rounding in the gradient.
  EXPECT_LT(at(img, 50, 2).red(), 20);
  EXPECT_GT(at(img, 50, 97).red(), 235);
  EXPECT_NEAR(at(img, 50, 50).red(), 128, 12);
}

TEST(PicturePainter, TextWrapsInItsBlockAndShrinksToFit) {
  const auto blockPicture = [](const std::string& text, double size, bool shrink) {
    Picture p{"t/text", 200, 200, forms::rgb(255, 255, 255), {}};
    TextStyle s;
    s.size = size;
    s.colour = forms::rgb(0, 0, 0);
    TextBlock t;
    t.box = {20, 20, 100, 100};
    t.paragraphs = {paragraph(text, s)};
    t.shrinkToFit = shrink;
    p.elements.push_back(t);
    return p;
  };
  const QRgb white = qRgb(255, 255, 255);
  // Wrapped at word boundaries: several lines, all within the block's width.
  const QRect wrapped = inkBox(paint(blockPicture("uno due tre quattro cinque sei", 16, true), {200, 200}), white);
  // One line of 16 unit text would be lower than 40 pixels, so this height proves a break. The
  // block spans 20 to 120, and the right limit allows one pixel of blending.
  EXPECT_GT(wrapped.height(), 40);
  EXPECT_GE(wrapped.left(), 20);
  EXPECT_LE(wrapped.right(), 121);
  // Too much for the block: scaled down until it fits.
  const std::string many = "parole parole parole parole parole parole parole parole parole parole";
  const QRect shrunk = inkBox(paint(blockPicture(many, 30, true), {200, 200}), white);
  // The rectangle covers pixels 19 to 121 both ways, the block with a pixel of slack. QRect never
  // contains a null rectangle, so text that painted nothing fails too.
  EXPECT_TRUE(QRect(19, 19, 103, 103).contains(shrunk)) << shrunk.x() << "," << shrunk.y() << " "
                                                        << shrunk.width() << "x" << shrunk.height();
  // The same text without shrinking must run past the bottom, which shows that the fit above came
  // from the scaling.
  const QRect overflowing = inkBox(paint(blockPicture(many, 30, false), {200, 200}), white);
  EXPECT_GT(overflowing.bottom(), 121);
}

TEST(PicturePainter, IconsAreTintedAndMissingOnesPaintNothing) {
  Picture p{"t/icons", 100, 100, forms::rgb(255, 255, 255), {}};
  p.elements.push_back(Icon{"sym34-heart", {0, 0, 100, 100}, forms::rgb(255, 0, 0), 1, 0});
  // The missing elements come after the heart and cover the same box, so anything they painted
  // would land on top of it.
  p.elements.push_back(Icon{"no-such-icon", {0, 0, 100, 100}, forms::rgb(0, 0, 255), 1, 0});
  p.elements.push_back(Nested{"no/such-picture", {0, 0, 100, 100}});
  p.elements.push_back(WindowShot{"Form999", {0, 0, 100, 100}});
  const QImage img = paint(p, QSize(100, 100));
  const QRect ink = inkBox(img, qRgb(255, 255, 255));
  ASSERT_FALSE(ink.isEmpty());
  // The centre is taken from the ink found, since the glyph need not fill its box.
  EXPECT_EQ(at(img, ink.center().x(), ink.center().y()), QColor(255, 0, 0));
  EXPECT_TRUE(desktop::pictureImage("no/such-picture", QSize(10, 10)).isNull());
  EXPECT_FALSE(desktop::naturalSize("no/such-picture").has_value());
}

TEST(PicturePainter, PathsFollowTheirDataInTheirViewBox) {
  Picture p{"t/path", 100, 100, forms::rgb(255, 255, 255), {}};
  Path path;
  path.data = "M 0 0 H 10 V 10 H 0 Z";
  path.viewBox = {0, 0, 20, 20};
  path.box = {0, 0, 100, 100};
  path.fill = solid(forms::rgb(0, 0, 0));
  p.elements.push_back(path);
  const QImage img = paint(p, QSize(100, 100));
  // The view box of 20 fills a box of 100, a factor of 5, so the square of side 10 covers 0 to 50:
  // pixel 25 falls inside it and 75 outside.
  EXPECT_EQ(at(img, 25, 25), QColor(0, 0, 0));
  EXPECT_EQ(at(img, 75, 75), QColor(255, 255, 255));
}

TEST(SvgPath, ReadsEveryCommandAndStopsAtAFault) {
  struct Case {
    const char* data;
    QRectF bounds;
  };
  // The cubic peaks at 7.5, three quarters of its control height. T mirrors the control point (5,
  // 10) to (15, -10), so that curve runs from 5 down to -5. The arc is a half circle about (10,
  // 10), reaching y 0.
  const Case cases[] = {
      {"M0 0 L10 0 L10 10 Z", {0, 0, 10, 10}},
      {"m5 5 l10 0 l0 10 z", {5, 5, 10, 10}},
      {"M0,0 H20 V5 H0 Z", {0, 0, 20, 5}},
      {"M0 0 C0 10 10 10 10 0", {0, 0, 10, 7.5}},
      {"M0 0 Q5 10 10 0 T20 0", {0, -5, 20, 10}},
      {"M0 10 A10 10 0 0 1 20 10", {0, 0, 20, 10}},
      {"M0 0 L10 0 L10 x L0 99", {0, 0, 10, 0}},  // the fault ends the path
      {"", {}},
  };
  for (const Case& c : cases) {
    // boundingRect follows the curve itself; controlPointRect would take in the control points and
    // give the cubic a height of 10.
    const QRectF b = desktop::parseSvgPath(c.data).boundingRect();
    EXPECT_NEAR(b.left(), c.bounds.left(), 0.01) << c.data;
    EXPECT_NEAR(b.top(), c.bounds.top(), 0.01) << c.data;
    EXPECT_NEAR(b.width(), c.bounds.width(), 0.01) << c.data;
    EXPECT_NEAR(b.height(), c.bounds.height(), 0.01) << c.data;
  }
}

TEST(PicturePainter, EveryCataloguePictureRendersAtItsNaturalSize) {
  for (const std::string& id : pictures::catalogue().ids()) {
    const auto natural = desktop::naturalSize(id);
    // This must stop the test, because the optional is dereferenced next.
    ASSERT_TRUE(natural.has_value()) << id;
    const QImage img = desktop::pictureImage(id, *natural);
    EXPECT_EQ(img.size(), *natural) << id;
  }
}

// Every window a poster shows is taken whole, the sudoku board by way of its
// generator, which alone opens it.
TEST(PicturePainter, EveryPosterShowsItsWindow) {
  int shots = 0;
  for (const auto& id : catalogue().ids()) {
    for (const Element& e : catalogue().find(id)->elements) {
      // get_if gives null for every other kind of element, which the loop then skips.
      const auto* shot = std::get_if<WindowShot>(&e);
      if (!shot) continue;
      ++shots;
      const QImage img = desktop::windowMiniature(shot->window, shot->via);
      EXPECT_FALSE(img.isNull()) << id << ": " << shot->window;
    }
  }
  // Without a single window shot the loop would check nothing and still pass.
  EXPECT_GT(shots, 0);
}
