// The rules pictures of VAZOV and the quiz's help: each in the catalogue,
// above its window's buttons, and speaking of what its window explains.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// Checks three help pictures against the windows that show them. Each window is opened, its
// picture looked up in the catalogue by the name the form gives, and its size compared with the
// space above the highest button; the picture's texts are then joined and searched for the
// expected words.
TEST(VazovQuizPictures, EachFitsAboveItsButtonsAndNamesWhatItExplains) {
  struct Shown {
    const char* window;
    std::vector<const char*> buttons;
    std::vector<const char*> mentions;
  };
  const Shown shown[] = {
      {"Form49", {"Command1", "Command2", "Command3"}, {"LONG", "SHORT", "\"E\"", "\"O\"", "3445", "FILTRO 1", "maggiore", "primo clic"}},
      {"Form50", {"Command1"}, {"altrimenti", "LONG", "SHORT", "da 0 a 10", "due volte", "caselle a 0", "minore"}},
      {"Form71", {"Command1"}, {"e-book", "Paint", "online"}},
  };
  for (const Shown& s : shown) {
    testing_program::ProgramRun p;
    forms::Form& f = p.open(s.window);
    const pictures::Picture* pic = pictures::catalogue().find(f.picture());
    ASSERT_TRUE(pic) << s.window;
    // Starts at the full height and shrinks to the highest button, so a picture ending there
    // covers none of them.
    double top = f.clientHeight();
    for (const char* b : s.buttons) top = std::min(top, f.control(b).top());
    // Picture sizes are scaled by 15 to the units the form measures in.
    EXPECT_LE(pic->width * 15.0, f.clientWidth()) << s.window;
    EXPECT_LE(pic->height * 15.0, top) << s.window;
    std::string all;
    for (const std::string& t : pictures::textsOf(*pic)) all += t + "\n";
    for (const char* m : s.mentions) EXPECT_NE(all.find(m), std::string::npos) << s.window << ": " << m;
  }
}

}  // namespace
