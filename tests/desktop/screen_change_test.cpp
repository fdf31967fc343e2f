// A window moved to a screen of another scale keeps its whole client area,
// paints its looks again at the new pixel ratio, and at a fractional ratio
// gives every combo its widget, as a window that opens there does. These
// run on the three offscreen screens of three_screens.json (the test
// desktop/screens); elsewhere they are skipped.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <string>

#include "host_fixture.h"

using desktop_tests::HostFixture;

namespace {

QScreen* screenAt(double ratio) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() == ratio) return s;
  return nullptr;
}

struct VazovOnAnotherScreen : ::testing::Test {
  HostFixture fx;
  void SetUp() override {
    if (!screenAt(1) || !screenAt(2) || !screenAt(1.5)) GTEST_SKIP() << "needs screens at 1x, 2x and 1.5x";
    fx.program();
    fx.make().start();
    fx.host->open("Form48");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view()));
    ASSERT_EQ(view().devicePixelRatioF(), 1.0);
    client = view().size();
  }
  QSize client;
  desktop::FormView& view() { return fx.view("Form48"); }
  forms::Control& combo(int n) { return fx.form("Form48").control("Combo" + std::to_string(n)); }
  // Moved as the user moves it; the desktop keeps the window's size in
  // device pixels, which is a smaller client area at a larger ratio.
  void moveTo(double ratio) {
    const QSize before = view().windowHandle()->size() * view().devicePixelRatioF();
    view().move(screenAt(ratio)->geometry().topLeft() + QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view().devicePixelRatioF() == ratio; }));
    view().windowHandle()->resize(before / ratio);
    // The window is fitted once the desktop's news are all in.
    (void)QTest::qWaitFor([&] { return view().size() == client && view().windowHandle()->size() == client; }, 1000);
  }
};

}  // namespace

TEST_F(VazovOnAnotherScreen, AtTwiceTheScaleTheWindowIsWholeAndItsLooksArePaintedAgain) {
  (void)view().renderClient();  // the looks at 1x
  moveTo(2);
  EXPECT_EQ(view().size(), client);
  EXPECT_EQ(view().windowHandle()->size(), client);
  EXPECT_EQ(view().minimumSize(), client);
  EXPECT_EQ(view().maximumSize(), client);

  ASSERT_TRUE(view().idle(combo(1)));
  const QImage painted = view().renderClient();
  EXPECT_EQ(painted.size(), client * 2);
  for (int n = 1; n <= 40; ++n) ASSERT_NE(fx.widget("Form48", "Combo" + std::to_string(n)), nullptr) << n;
  desktop_tests::expectSamePixels(painted, view().renderClient());
}

TEST_F(VazovOnAnotherScreen, AtAFractionalScaleEveryComboHasItsWidget) {
  ASSERT_TRUE(view().idle(combo(1)));
  moveTo(1.5);
  EXPECT_EQ(view().size(), client);
  for (int n = 1; n <= 40; ++n) EXPECT_FALSE(view().idle(combo(n))) << n;
  EXPECT_EQ(view().findChildren<QComboBox*>().size(), 40);

  // Back at 1x the window is as it opened, its combos now widgets.
  const QImage fractional = view().renderClient();
  EXPECT_EQ(fractional.devicePixelRatio(), 1.5);
  moveTo(1);
  EXPECT_EQ(view().size(), client);
  EXPECT_EQ(view().renderClient().size(), client);
}
