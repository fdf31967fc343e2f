// The shell's pictures: every id its windows name is in the catalogue, at
// the size the windows are laid out for, with its drawn texts as quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "all_pictures.h"
#include "games/symbol_hunt/pictures.h"
#include "pictures/championship.h"
#include "shell/pictures.h"
#include "shell/shell_pictures.h"

namespace ids = shell::pictures;

namespace {

// Checks the catalogue's pictures by their size, their texts and, for the organiser's logo, the
// elements they are drawn from. Small helpers turn a picture into something easy to compare: a
// search for one whole text, all texts joined, or a range of elements written out as a string. The
// logo test uses them in a chain: it finds where the logo starts in a banner, builds a fresh logo
// in the same box and requires both strings to be equal.
bool draws(const pictures::Picture& p, const std::string& text) {
  const auto texts = pictures::textsOf(p);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each text ends in a newline, so a sentence without one is found in the result only if it lies
// within a single text.
std::string allText(const pictures::Picture& p) {
  std::string out;
  for (const auto& t : pictures::textsOf(p)) out += t + "\n";
  return out;
}

// The shapes and pictograms of the elements from..to, with their boxes.
std::string drawing(const std::vector<pictures::Element>& elements, std::size_t from, std::size_t to) {
  std::string out;
  const auto box = [](const pictures::Box& b) {
    return std::to_string(b.x) + "," + std::to_string(b.y) + " " + std::to_string(b.w) + "x" + std::to_string(b.h);
  };
  // The range may run past the last element. A banner that ends inside its logo then gives a
  // shorter string, which fails the comparison, instead of an access beyond the vector.
  for (std::size_t i = from; i < to && i < elements.size(); ++i) {
    // An absent second colour or stroke is written as 0, and an element of another kind as
    // "other;", so the string keeps the order and number of the elements.
    if (const auto* r = std::get_if<pictures::Rectangle>(&elements[i]))
      out += "rect " + box(r->box) + " " + std::to_string(r->fill.from) + "/" + std::to_string(r->fill.to.value_or(0)) +
             " stroke " + std::to_string(r->stroke ? r->stroke->width : 0) + ";";
    else if (const auto* c = std::get_if<pictures::Icon>(&elements[i]))
      out += c->name + " " + box(c->box) + " " + std::to_string(c->colour) + ";";
    else
      out += "other;";
  }
  return out;
}

// Where a banner draws the organiser's logo: the ring it starts with.
std::size_t logoAt(const pictures::Picture& p) {
  // The first rectangle with a radial fill is taken for the ring, so a banner must draw no other
  // radial rectangle before its logo. Without one the result is elements.size(), which the caller
  // has to rule out before it uses it as an index.
  for (std::size_t i = 0; i < p.elements.size(); ++i)
    if (const auto* r = std::get_if<pictures::Rectangle>(&p.elements[i]))
      if (r->fill.direction == pictures::Fill::Direction::Radial) return i;
  return p.elements.size();
}

}  // namespace

TEST(ShellPictures, EveryIdIsThereAtItsSizeWithItsTitle) {
  struct Case {
    const char* id;
    int width, height;
    const char* title;  // a text drawn as it stands; null: none quoted
  };
  // Sizes are compared exactly: the sudoku poster is 1146 wide, one more than the other posters.
  const Case cases[] = {
      {pictures::kChampionshipBanner, 3222, 522, nullptr},
      {pictures::kMakerLogo, 789, 97, nullptr},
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
    // An assertion, because the pointer is used right below: the first absent id ends the test.
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->width, c.width) << c.id;
    EXPECT_EQ(p->height, c.height) << c.id;
    if (c.title) {
      EXPECT_TRUE(draws(*p, c.title)) << c.id << " lacks " << c.title;
    }
  }
}

TEST(ShellPictures, TheBannerNamesTheChampionshipAndThePostersTheirSeries) {
  const auto* banner = pictures::catalogue().find(pictures::kChampionshipBanner);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(draws(*banner, "GIROLANDIA 2020"));
  EXPECT_TRUE(draws(*banner, pictures::kOrganiserName[1]));
  for (const char* id : {ids::kPosterWords, ids::kPosterNumbers, ids::kPosterLetters, ids::kPosterSudoku,
                         ids::kPosterMemo24, ids::kPosterMemo36, ids::kPosterMemo48, ids::kPosterCardBet}) {
    const auto* poster = pictures::catalogue().find(id);
    ASSERT_NE(poster, nullptr);
    EXPECT_TRUE(draws(*poster, pictures::kMakerName)) << id;
  }
}

TEST(ShellPictures, EveryBannerAndTheRulesNameTheOneOrganiserWithItsOneLogo) {
  for (const char* id : {pictures::kChampionshipBanner, games::symbol_hunt::kBannerPicture}) {
    const auto* banner = pictures::catalogue().find(id);
    ASSERT_NE(banner, nullptr) << id;
    EXPECT_TRUE(draws(*banner, pictures::kOrganiserName[0])) << id;
    EXPECT_TRUE(draws(*banner, pictures::kOrganiserName[1])) << id;
    const std::size_t at = logoAt(*banner);
    ASSERT_LT(at, banner->elements.size()) << id << " has no logo";
    pictures::Picture logo;
    // The fresh logo takes the box of the ring found in the banner, and its number of elements
    // sets how many of the banner's are compared, starting at the ring.
    pictures::addOrganiserLogo(logo, std::get<pictures::Rectangle>(banner->elements[at]).box);
    EXPECT_EQ(drawing(banner->elements, at, at + logo.elements.size()), drawing(logo.elements, 0, logo.elements.size()))
        << id;
  }
  const auto* rules = pictures::catalogue().find(games::symbol_hunt::kRulesPicture);
  ASSERT_NE(rules, nullptr);
  const std::string said = allText(*rules);
  const std::string sentence =
      std::string("sotto il logo dell'") + pictures::kOrganiserFullName + " (Campionato GIROLANDIA 2020).";
  EXPECT_NE(said.find(sentence), std::string::npos);
  // The rules must not contain this name, although the province map draws it in its title.
  EXPECT_EQ(said.find("Tarmisa"), std::string::npos);
}
