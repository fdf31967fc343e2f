// The sudoku's pictures carry the words the players read, at their sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "all_pictures.h"
#include "games/sudoku/pictures.h"

namespace {

// Joins the picture's text pieces with a newline after each, so a searched phrase can only match
// inside one piece and never across the seam between two. An unknown id gives an empty string, in
// which no non-empty phrase is found.
std::string allText(const char* id) {
  const pictures::Picture* p = pictures::catalogue().find(id);
  if (!p) return "";
  std::string out;
  for (const std::string& t : pictures::textsOf(*p)) out += t + "\n";
  return out;
}

TEST(SudokuPictures, EachCarriesItsWordsAtItsSize) {
  namespace s = games::sudoku;
  struct Case {
    const char* id;
    int width, height;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {s::kPhotoStepsPicture, 932, 329,
       {"\"invia la foto\"", "Operazioni da eseguire:", "2 Digitare il nome della squadra nella relativa casella in basso;",
        "4) Inviare la foto al proprio gruppo WhatsApp."}},
      {s::kRulesPicture, 943, 567, {"Presentazione.", "Svolgimento:", "Finale", "Come si calcolano i punti", "40"}},
      {s::kSetupBanner, 2139, 683, {"SUDOKU", "da competizione"}},
      {s::kPatiencePicture, 489, 828, {"Pazienza!!!", "A volte si possono superare i 1000 tentativi."}},
      {s::kTitlePicture, 602, 926, {"REDE DUDEVO", "\"Istruzioni\""}},
      {s::kRightPicture, 396, 360, {"BEN FATTO!", "Hai vinto"}},
      {s::kWrongPicture, 396, 360, {"PECCATO!", "Hai perso"}},
      {s::kIncompletePicture, 396, 360, {"Schema non completo!"}},
  };
  // The ASSERT on the lookup leaves the whole test, so once one picture is missing the rows after
  // it are not checked; the EXPECTs report and carry on. Words are matched as substrings, so a
  // picture may hold more text than its row lists.
  for (const Case& c : cases) {
    const pictures::Picture* p = pictures::catalogue().find(c.id);
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->width, c.width) << c.id;
    EXPECT_EQ(p->height, c.height) << c.id;
    const std::string text = allText(c.id);
    for (const std::string& w : c.words) EXPECT_NE(text.find(w), std::string::npos) << c.id << ": " << w;
  }
}

// The setup banner: one sudoku grid, lying under the drawn words.
TEST(SudokuPictures, TheBannerShowsOneGridUnderItsWords) {
  const pictures::Picture* p = pictures::catalogue().find(games::sudoku::kSetupBanner);
  ASSERT_NE(p, nullptr);
  // Both bounds start at the far end from what they seek: the words' bottom rises from 0 as
  // phrases are found, the grid's top falls from the picture height as lines are met.
  double wordsBottom = 0, gridTop = p->height;
  int gridLines = 0;
  for (const pictures::Element& e : p->elements) {
    if (const auto* t = std::get_if<pictures::TextBlock>(&e)) {
      for (const pictures::Paragraph& para : t->paragraphs)
        for (const pictures::Span& s : para.spans)
          if (s.text == "SUDOKU" || s.text == "da competizione")
            wordsBottom = std::max(wordsBottom, t->box.y + t->box.h);
    } else if (const auto* l = std::get_if<pictures::Line>(&e)) {
      // Each Line element of the banner counts as a grid line, so a decorative line added
      // elsewhere would break the count of 16. Both ends are compared because a line may be drawn
      // in either direction.
      ++gridLines;
      gridTop = std::min({gridTop, l->from.y, l->to.y});
    }
  }
  // Still 0 here would mean neither phrase was found as a whole span, and the last comparison
  // would then pass without proving anything.
  EXPECT_GT(wordsBottom, 0);
  EXPECT_EQ(gridLines, 16);  // the eight inner lines each way of one 9 x 9 grid
  EXPECT_LE(wordsBottom, gridTop);
}

}  // namespace
