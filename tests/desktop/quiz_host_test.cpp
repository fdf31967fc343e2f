// The province quiz on the desktop: a side picture that could not be loaded
// never lets the main card's map show through where it stands, and a file
// that Qt cannot decode is named as unreadable, one too large to decode as
// too large, as a missing one is named.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "host_fixture.h"
#include "jpeg_files.h"

using desktop_tests::HostFixture;
using desktop_tests::pixel;
using desktop_tests::saveOversizedJpeg;
using desktop_tests::saveSolidJpeg;

namespace {

namespace fs = std::filesystem;

bool reddish(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

}  // namespace

TEST(QuizOnTheDesktop, AnUnloadedSidePictureHidesTheMapAndIsNamed) {
  QTemporaryDir dir;
  HostFixture fx;
  fx.dataDir = dir.path().toStdString();
  const fs::path folder = fx.dataDir / "quendriale" / "Tarmisa";
  fs::create_directories(folder);
  saveSolidJpeg(folder / "7.jpg", Qt::red);  // the main card: its map is red
  {
    // A header that reads, then no picture data at all: Qt cannot decode it.
    std::ofstream out(folder / "7c.jpg", std::ios::binary);
    const unsigned char bytes[] = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01,
                                   0x01, 0x11, 0x00, 0xFF, 0xDA, 0x00, 0x02};
    out.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  }
  for (const char* side : {"7i.jpg", "7m.jpg"}) saveSolidJpeg(folder / side, Qt::green);
  saveOversizedJpeg(folder / "7p.jpg", 65500, 65500);  // past what a pick may take
  // 7x.jpg is missing.

  fx.program();
  fx.make().start();
  fx.host->open("Form70");
  forms::Form& quiz = fx.form("Form70");
  fx.host->typeText(quiz.control("Text2", 10), "7");
  fx.host->click(quiz.control("Command1"));
  EXPECT_EQ(quiz.control("Label5").caption(),
            "Immagini non caricate da c:\\quendriale\\Tarmisa\\: 7c.jpg (illeggibile), 7p.jpg (troppo grande), "
            "7x.jpg (mancante)");

  // The name uncovered keeps the main card showing under the side pictures.
  fx.host->click(quiz.control("Command2"));
  const QPoint middle = fx.centreOf("Form70", "Image2");
  for (const char* hint : {"Command5", "Command9"}) {  // 7c.jpg, then 7x.jpg
    SCOPED_TRACE(hint);
    fx.host->click(quiz.control(hint));
    ASSERT_FALSE(quiz.control("Label1", 1).visible());
    const QColor seen = pixel(fx.view("Form70").renderClient(), middle);
    EXPECT_FALSE(reddish(seen)) << seen.name().toStdString();
  }
  // A picture that did load shows as it is.
  fx.host->click(quiz.control("Command6"));
  const QColor municipio = pixel(fx.view("Form70").renderClient(), middle);
  EXPECT_GT(municipio.green(), 90) << municipio.name().toStdString();
  EXPECT_LT(municipio.red(), 90) << municipio.name().toStdString();
}
