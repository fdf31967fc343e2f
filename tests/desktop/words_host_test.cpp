// The word games in the host: the letter game's check box on its own dark
// ground, and PAROLE's flash painted within the click that shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include "desktop/surface.h"
#include "host_fixture.h"

using desktop_tests::HostFixture;

namespace {

class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(forms::Form& game) : game_(game) {}
  int withFlash = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && game_.control("Label1").visible()) ++withFlash;
    return false;
  }

 private:
  forms::Form& game_;
};

}  // namespace

TEST(WordsOnTheDesktop, ACheckBoxFillsItsGroundWithItsBackColour) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form66");
  const QImage img = fx.view("Form66").renderClient();
  // The right end of "Lettere diverse", past its caption.
  const forms::Rect r = fx.form("Form66").control("Check1").absoluteRect();
  const QPoint p(static_cast<int>((r.left + r.width) / 15) - 3, static_cast<int>(r.centreY() / 15));
  EXPECT_EQ(desktop_tests::pixel(img, p * img.devicePixelRatio()), QColor(0x40, 0x40, 0x40));
}

// Even a 40 ms flash reaches the screen: the word is painted before the
// click returns to the event loop.
TEST(WordsOnTheDesktop, AFlashIsPaintedWithinTheClickThatShowsIt) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form78");
  forms::Form& game = fx.form("Form78");
  QWidget* view = &fx.view("Form78");
  QElapsedTimer t;
  t.start();
  while (!(view->windowHandle() && view->windowHandle()->isExposed()) && t.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  PaintCounter paints(game);
  fx.view("Form78").surface()->installEventFilter(&paints);
  fx.host->click(game.control("Command1"));
  EXPECT_TRUE(game.control("Label1").visible());
  EXPECT_GE(paints.withFlash, 1);
}
