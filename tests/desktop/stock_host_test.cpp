// The stock grid in the host: every text box shows its own ground, and the
// cells recoloured by "Aggiorna" reach the screen without a forced repaint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "host_fixture.h"
#include "markets/stock/portfolio.h"
#include "modulo1.h"

using desktop_tests::HostFixture;
using markets::stock::cellOf;

namespace {

void settle(QWidget* view) {
  QElapsedTimer t;
  t.start();
  while (!(view->windowHandle() && view->windowHandle()->isExposed()) && t.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// What the window's backing store holds, not a fresh rendering.
QImage onScreen(QWidget* view) {
  return QGuiApplication::primaryScreen()->grabWindow(view->winId()).toImage();
}

}  // namespace

TEST(StockOnTheDesktop, RecolouredCellsReachTheScreen) {
  HostFixture fx;
  fx.dataDir = std::filesystem::path(::testing::TempDir()) /
               ("stock-host-drive-" + std::to_string(::getpid()));
  std::filesystem::remove_all(fx.dataDir);
  std::filesystem::create_directories(fx.dataDir / "Quendri");
  {
    // Every stock holds code 2 on every day.
    std::ofstream f(fx.dataDir / "Quendri" / "borsa.dat", std::ios::binary);
    for (int c = 1; c <= markets::stock::kCells; ++c) f << " 2 \r\n";
    for (int s = 1; s <= markets::stock::kStocks; ++s) f << "T" << s << "\r\n";
  }
  fx.program();
  fx.make().start();
  girolandia::modulo1(*fx.run).PortfolioMode = 2;
  fx.host->open("Form39");
  QWidget* view = &fx.view("Form39");
  settle(view);
  forms::Form& grid = fx.form("Form39");
  const auto at = [&](const QImage& img, const char* box, int index) {
    return desktop_tests::pixel(img, fx.centreOf("Form39", box, index) * img.devicePixelRatio());
  };
  const QImage before = onScreen(view);
  ASSERT_FALSE(before.isNull());
  EXPECT_EQ(at(before, "Text2", cellOf(1, 35)), QColor(0xFF, 0x00, 0x00));     // code 2
  EXPECT_EQ(at(before, "Text1", 0), QColor(0xFF, 0xFF, 0x80));                 // a name box
  EXPECT_EQ(at(before, "Text3", 1), QColor(0xFF, 0xFF, 0xFF));                 // today's box

  fx.host->typeText(grid.control("Text3", 1), "9");
  fx.host->click(grid.control("Command3"));
  settle(view);
  const QImage after = onScreen(view);
  EXPECT_EQ(at(after, "Text2", cellOf(1, 35)), QColor(0x00, 0xC0, 0x00));  // code 9
  EXPECT_EQ(at(after, "Text2", cellOf(2, 35)), QColor(0x00, 0x00, 0x00));  // code 0
  EXPECT_EQ(at(after, "Text2", cellOf(2, 34)), QColor(0xFF, 0x00, 0x00));
  std::filesystem::remove_all(fx.dataDir);
}

// The grid's notice shows in a band of its own below the buttons, the
// legend above it as it was; the band goes with the notice.
TEST(StockOnTheDesktop, TheGridsNoticeShowsBelowTheButtonsAndLeavesTheLegendSeen) {
  HostFixture fx;
  fx.dataDir = std::filesystem::path(::testing::TempDir()) /
               ("stock-host-notice-" + std::to_string(::getpid()));
  std::filesystem::remove_all(fx.dataDir);
  std::filesystem::create_directories(fx.dataDir);
  fx.program();
  fx.make().start();
  girolandia::modulo1(*fx.run).PortfolioMode = 2;
  fx.host->open("Form39");  // no file yet: the notice says so
  QWidget* view = &fx.view("Form39");
  settle(view);
  forms::Form& grid = fx.form("Form39");
  ASSERT_TRUE(grid.control("Label2").visible());
  EXPECT_EQ(view->height(), 633);
  const QImage shown = onScreen(view);
  // A point near a label's top left corner, inside its edge, away from its caption.
  const auto nearCorner = [&](const char* label, std::optional<int> index = {}) {
    const forms::Rect r = index ? grid.control(label, *index).absoluteRect() : grid.control(label).absoluteRect();
    return QPoint(static_cast<int>(r.left / 15) + 5, static_cast<int>(r.top / 15) + 5) * shown.devicePixelRatio();
  };
  const forms::Rect button = grid.control("Command3").absoluteRect();
  EXPECT_GE(grid.control("Label2").absoluteRect().top, button.top + button.height);
  EXPECT_EQ(desktop_tests::pixel(shown, nearCorner("Label2")), QColor(0xC0, 0x00, 0x00));
  EXPECT_EQ(desktop_tests::pixel(shown, nearCorner("Label1", 8)), QColor(0x00, 0xC0, 0x00));  // code 9

  fx.host->click(grid.control("Label2"));
  settle(view);
  EXPECT_FALSE(grid.control("Label2").visible());
  EXPECT_EQ(view->height(), 582);
  std::filesystem::remove_all(fx.dataDir);
}
