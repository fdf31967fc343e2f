// Start-up with a window shown at once over the championship page: the
// window in front has its pictures first, those behind it get theirs from
// the picture threads, and each paints as it would alone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <string>
#include <vector>

#include "all_pictures.h"
#include "desktop/picture_renderer.h"
#include "host_fixture.h"

namespace {

using desktop_tests::HostFixture;

// The three windows' frames from a run that renders every picture before
// any window paints: the window opened in a turn of its own after start-up.
std::vector<QImage> renderedBeforePainting(const std::string& window) {
  desktop::PictureRenderer::current().clear();
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open(window);
  QCoreApplication::processEvents();
  return {fx.view("Form1").renderClient(), fx.view("Form4").renderClient(), fx.view(window).renderClient()};
}

TEST(StartOrder, AWindowShownWithStartUpIsInFrontOfThePageAndTheSymbolHunt) {
  HostFixture fx;
  fx.program();
  fx.make().start("Form1", "Form48");
  EXPECT_EQ(fx.host->front(), &fx.view("Form48"));
  EXPECT_TRUE(fx.form("Form1").isVisible());
  EXPECT_TRUE(fx.form("Form4").isVisible());
}

TEST(StartOrder, WindowsBehindPaintTheirPicturesFromTheThreadsAsTheyWouldAlone) {
  const std::vector<QImage> before = renderedBeforePainting("Form48");
  const desktop::PictureRenderer threads;
  desktop::PictureRenderer::current().clear();
  HostFixture fx;
  fx.program();
  fx.make().start("Form1", "Form48");
  QCoreApplication::processEvents();
  EXPECT_EQ(fx.view("Form1").renderClient(), before[0]);
  EXPECT_EQ(fx.view("Form4").renderClient(), before[1]);
  EXPECT_EQ(fx.view("Form48").renderClient(), before[2]);
  desktop::PictureRenderer::current().clear();
}

TEST(StartOrder, PicturesOfTheWindowsBehindWaitForTheFirstFrame) {
  const std::vector<QImage> before = renderedBeforePainting("Form48");
  const desktop::PictureRenderer threads;
  for (const bool painted : {true, false}) {
    SCOPED_TRACE(painted ? "a frame first" : "wanted before any frame");
    desktop::PictureRenderer::current().clear();
    HostFixture fx;
    fx.program();
    fx.make().start("Form1", "Form48");
    // Form4's, behind the page: none is rendered while the window in front
    // is built and painted.
    EXPECT_GT(desktop::PictureRenderer::current().held(), 0u);
    if (painted) {
      (void)fx.view("Form48").renderClient();
      QCoreApplication::processEvents();
      EXPECT_EQ(desktop::PictureRenderer::current().held(), 0u);
    }
    EXPECT_EQ(fx.view("Form4").renderClient(), before[1]);
    EXPECT_EQ(desktop::PictureRenderer::current().held(), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.view("Form48").renderClient(), before[2]);
  }
  desktop::PictureRenderer::current().clear();
}

TEST(StartOrder, PicturesLeftToTheThreadsAreReadyWhenWantedOrRenderedThen) {
  std::vector<std::pair<std::string, QSize>> some;
  for (const std::string& id : pictures::catalogue().ids()) {
    some.emplace_back(id, *desktop::naturalSize(id));
    if (some.size() == 24) break;
  }
  std::vector<QImage> first;
  desktop::PictureRenderer::current().clear();
  for (const auto& [id, size] : some) first.push_back(desktop::pictureImage(id, size));
  desktop::PictureRenderer::current().clear();
  {
    const desktop::PictureRenderer threads;
    desktop::PictureRenderer::current().render(some, 1.0, true);
    // Wanted at once: those not yet taken are rendered here.
    for (std::size_t i = 0; i < some.size(); ++i)
      EXPECT_EQ(desktop::pictureImage(some[i].first, some[i].second), first[i]) << some[i].first;
    // Left waiting when the threads end: rendered when wanted.
    desktop::PictureRenderer::current().clear();
    desktop::PictureRenderer::current().render(some, 1.0, true);
  }
  for (std::size_t i = 0; i < some.size(); ++i)
    EXPECT_EQ(desktop::pictureImage(some[i].first, some[i].second), first[i]) << some[i].first;
  desktop::PictureRenderer::current().clear();
}

}  // namespace
