// The shell's pictures: every id its windows name is in the catalogue, at
// the size the windows are laid out for, with its drawn texts as quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/catalogue.h"
#include "shell/pictures.h"
#include "shell/shell_pictures.h"

namespace ids = shell::pictures;

namespace {

bool draws(const pictures::Picture& p, const std::string& text) {
  const auto texts = pictures::textsOf(p);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(ShellPictures, EveryIdIsThereAtItsSizeWithItsTitle) {
  struct Case {
    const char* id;
    int width, height;
    const char* title;  // a text drawn as it stands; null: none quoted
  };
  const Case cases[] = {
      {ids::kChampionshipBanner, 3222, 522, nullptr},
      {ids::kMakerLogo, 789, 97, nullptr},
      {ids::kProvinceMap, 1052, 1358, "Zidovorez di Tarmisa"},
      {ids::kMenuWords, 678, 788, nullptr},
      {ids::kMenuSudoku, 678, 788, nullptr},
      {ids::kMenuCardBet, 678, 788, "DEVUVIZE RE RO!"},
      {ids::kMenuMemory, 678, 788, nullptr},
      {ids::kPosterWords, 1145, 1296, "PAROLE"},
      {ids::kPosterNumbers, 1145, 1296, "NUMERI"},
      {ids::kPosterLetters, 1145, 1296, "LETTERE"},
      {ids::kPosterSudoku, 1146, 1296, "SUDOKU da competizione"},
      {ids::kPosterMemo24, 1145, 1296, "MEMO CARTE 24"},
      {ids::kPosterMemo36, 1145, 1296, "MEMO CARTE 36"},
      {ids::kPosterMemo48, 1145, 1296, "MEMO CARTE 48"},
      {ids::kPosterCardBet, 1145, 1296, "SPERIAMO DI NO"},
      {ids::kReviewBand, 530, 78, nullptr},
  };
  for (const Case& c : cases) {
    const pictures::Picture* p = pictures::catalogue().find(c.id);
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->width, c.width) << c.id;
    EXPECT_EQ(p->height, c.height) << c.id;
    if (c.title) {
      EXPECT_TRUE(draws(*p, c.title)) << c.id << " lacks " << c.title;
    }
  }
}

TEST(ShellPictures, TheBannerNamesTheChampionshipAndThePostersTheirSeries) {
  const auto* banner = pictures::catalogue().find(ids::kChampionshipBanner);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(draws(*banner, "GIROLANDIA 2020"));
  EXPECT_TRUE(draws(*banner, shell::kOrganiserName[1]));
  for (const char* id : {ids::kPosterWords, ids::kPosterNumbers, ids::kPosterLetters, ids::kPosterSudoku,
                         ids::kPosterMemo24, ids::kPosterMemo36, ids::kPosterMemo48, ids::kPosterCardBet}) {
    const auto* poster = pictures::catalogue().find(id);
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(draws(*poster, shell::kMakerName)) << id;
  }
}
