// The province quiz on the desktop: a side picture that could not be loaded
// never lets the main card's map show through where it stands, and a file
// that Qt cannot decode is named as unreadable, as a missing one is.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host_fixture.h"

using desktop_tests::HostFixture;
using desktop_tests::pixel;

namespace {

namespace fs = std::filesystem;

void saveSolid(const fs::path& file, QColor colour) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(colour);
  ASSERT_TRUE(img.save(QString::fromStdString(file.string()), "JPEG", 95));
}

// A JPEG whose frame says 65500 x 65500: its header reads, but the picture
// is past what Qt allocates.
void saveTooLarge(const fs::path& file) {
  saveSolid(file, Qt::blue);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const auto sof = bytes.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  for (int i = 5; i <= 8; ++i) bytes[sof + static_cast<std::size_t>(i)] = static_cast<char>(i % 2 ? 0xFF : 0xDC);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool reddish(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

}  // namespace

TEST(QuizOnTheDesktop, AnUnloadedSidePictureHidesTheMapAndIsNamed) {
  QTemporaryDir dir;
  HostFixture fx;
  fx.dataDir = dir.path().toStdString();
  const fs::path folder = fx.dataDir / "quendriale" / "Tarmisa";
  fs::create_directories(folder);
  saveSolid(folder / "7.jpg", Qt::red);  // the main card: its map is red
  saveTooLarge(folder / "7c.jpg");
  for (const char* side : {"7i.jpg", "7p.jpg", "7m.jpg"}) saveSolid(folder / side, Qt::green);
  // 7x.jpg is missing.

  fx.program();
  fx.make().start();
  fx.host->open("Form70");
  forms::Form& quiz = fx.form("Form70");
  fx.host->typeText(quiz.control("Text2", 10), "7");
  fx.host->click(quiz.control("Command1"));
  EXPECT_EQ(quiz.control("Label5").caption(),
            "Immagini non caricate da c:\\quendriale\\Tarmisa\\: 7c.jpg (illeggibile), 7x.jpg (mancante)");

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
