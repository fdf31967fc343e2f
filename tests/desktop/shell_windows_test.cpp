// Every shell window opens on the desktop and paints its client area, its
// ground in the window's colour and its pictures over it.
#include <gtest/gtest.h>

#include "desktop/colours.h"
#include "host_fixture.h"

using desktop_tests::HostFixture;

TEST(ShellWindows, EachOpensAndPaintsItsClientArea) {
  struct Case {
    const char* window;
    const char* pictureControl;
  };
  const Case cases[] = {{"Form1", "Image5"},  {"Form61", "Image3"}, {"Form10", "Image1"},
                        {"Form11", "Image1"}, {"Form12", "Image1"}, {"Form13", "Image1"}};
  for (const Case& c : cases) {
    HostFixture fx;
    fx.program();
    fx.make().start();
    fx.host->open(c.window);
    desktop::FormView* v = fx.host->view(c.window);
    ASSERT_NE(v, nullptr) << c.window;
    EXPECT_EQ(fx.host->front(), v) << c.window;
    EXPECT_TRUE(v->isVisible()) << c.window;
    const forms::Form& f = fx.form(c.window);
    EXPECT_EQ(v->windowTitle().toStdString(), f.caption());
    const QImage img = v->renderClient();
    const QSize client(static_cast<int>(f.clientWidth() / 15 + 0.5), static_cast<int>(f.clientHeight() / 15 + 0.5));
    EXPECT_EQ(img.size(), client) << c.window;
    const QColor ground = desktop::qColour(f.backColor());
    EXPECT_EQ(desktop_tests::pixel(img, {client.width() - 2, client.height() - 2}), ground) << c.window;
    // A picture is painted over the ground, a fifth of the way down its box.
    const forms::Rect r = fx.form(c.window).control(c.pictureControl).absoluteRect();
    const QPoint inPicture(static_cast<int>(r.centreX() / 15), static_cast<int>((r.top + r.height / 5) / 15));
    EXPECT_NE(desktop_tests::pixel(img, inPicture), ground) << c.window;
  }
}

TEST(ShellWindows, StartUpShowsThePageInFrontOfTheSymbolHunt) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  ASSERT_NE(fx.host->view("Form4"), nullptr);
  EXPECT_TRUE(fx.view("Form4").isVisible());
  EXPECT_EQ(fx.host->front(), fx.host->view("Form1"));
  // The focus is in Sunday's code box, on the desktop as in the run.
  EXPECT_EQ(fx.view("Form1").focusWidget(), fx.widget("Form1", "Text1"));
}
