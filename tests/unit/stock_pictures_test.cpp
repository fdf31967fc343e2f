// The FTSE pictures at their own sizes, all they draw inside what their
// picture boxes show (a picture larger than its box loses only ground), and
// the words the user reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// Opens each listed window in a program run, looks up the picture its Picture1 control names in
// the catalogue, and checks that picture against the table. The size must match exactly, the drawn
// extent must fit the visible inside of the box, and the listed words must occur among the
// picture's texts.
TEST(StockPictures, EachFtsePictureKeepsItsSizeAndDrawsInsideItsBox) {
  struct Case {
    const char* window;
    int width, height;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {"Form73", 610, 370, {"FTSE Mib", "Quendri", "\"CONTINUA\""}},
      {"Form74", 1070, 729,
       {"guarda il grafico orario", "Grafico orario del FTSE Mib", "9 - 10", "17 - 17.30", "17.30", "+80", "-70",
        "oltre +50", "oltre -50", "GIORNO DOPO", "apertura", "20450", "SALVA"}},
      {"Form75", 838, 421, {"PRESENTAZIONE", "\"Zona studio\""}},
      {"Form76", 838, 491, {"ZONA PREVISIONE", "\"PREVISIONE Totale\"", "\"media\""}},
      {"Form77", 498, 255, {"CORREGGERE UN GIORNO", "\"SALVA\""}},
  };
  for (const Case& c : cases) {
    testing_program::ProgramRun p;
    const forms::Control& box = p.open(c.window).control("Picture1");
    // The steps below read this control as a picture box, so another kind ends the test here.
    ASSERT_EQ(box.kind(), forms::Kind::PictureBox) << c.window;
    const ::pictures::Picture* pic = ::pictures::catalogue().find(box.picture());
    ASSERT_NE(pic, nullptr) << c.window;
    EXPECT_EQ(pic->width, c.width) << c.window;
    EXPECT_EQ(pic->height, c.height) << c.window;
    const ::pictures::Box drawn = ::pictures::drawnExtent(*pic);
    EXPECT_GE(drawn.x, 0) << c.window;
    EXPECT_GE(drawn.y, 0) << c.window;
    // The factor 15 brings picture units to the units of the box, and the inset is taken off once
    // for each side. The right edge of the drawing counts, not its width alone: x = 10 with w =
    // 600 needs 9150.
    EXPECT_LE((drawn.x + drawn.w) * 15, box.width() - 2 * box.clientInset()) << c.window;
    EXPECT_LE((drawn.y + drawn.h) * 15, box.height() - 2 * box.clientInset()) << c.window;
    std::string all;
    // The line break keeps a word from being found across the end of one text and the start of the
    // next.
    for (const auto& t : ::pictures::textsOf(*pic)) all += t + "\n";
    for (const char* w : c.words) EXPECT_NE(all.find(w), std::string::npos) << c.window << ": " << w;
  }
}

}  // namespace
