// The pictures the card games' windows name, and what their rules say.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "all_pictures.h"
#include "program_run.h"

namespace {

// These tests check the pictures of the card windows from two sides. One opens the windows and
// collects the picture names they and their controls hold; the other reads the two rules pictures
// from the catalogue and looks for fixed phrases and sizes. This helper joins a picture's texts,
// one per line, and gives an empty string for an unknown name, so a missing picture shows up as
// failed phrase checks rather than a null dereference.
std::string allText(const char* id) {
  const pictures::Picture* p = pictures::catalogue().find(id);
  if (!p) return {};
  std::string out;
  for (const auto& t : pictures::textsOf(*p)) out += t + "\n";
  return out;
}

TEST(CardPictures, EveryPictureTheWindowsNameIsThere) {
  testing_program::ProgramRun program;
  for (const char* name : {"Form2", "Form6", "Form16", "Form52", "Form53"}) {
    forms::Form& f = program.open(name);
    // A set, because several controls may show the same picture and each name needs checking only
    // once.
    std::set<std::string> used;
    if (!f.picture().empty()) used.insert(f.picture());
    for (const auto& c : f.controls())
      if (!c->picture().empty()) used.insert(c->picture());
    // Without this, a window that names no picture would pass, as the loop below would have
    // nothing to check.
    EXPECT_FALSE(used.empty()) << name;
    for (const std::string& id : used) {
      // The memory boards show the symbol hunt's pictures, which it adds.
      if (id.rfind("symbol-hunt/", 0) == 0) continue;
      EXPECT_EQ(id.rfind("cards/", 0), 0u) << name << " " << id;
      EXPECT_TRUE(pictures::catalogue().find(id)) << name << " " << id;
    }
  }
  // The boards carry the hunt's symbols 1 to 24 and 1 to 36, each once.
  for (const auto& [name, count] : {std::pair{"Form2", 24}, std::pair{"Form6", 36}}) {
    // Repeated symbols collapse in the set, so a board of 24 images with one duplicate would give
    // 23 and fail the size check.
    std::set<std::string> symbols;
    for (forms::Control* c : program.form(name).elements("Image1")) symbols.insert(c->picture());
    EXPECT_EQ(symbols.size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(symbols.count("symbol-hunt/symbol-01"));
    EXPECT_TRUE(symbols.count(count == 24 ? "symbol-hunt/symbol-24" : "symbol-hunt/symbol-36"));
  }
}

TEST(CardPictures, RulesTellTheGames) {
  const std::string memo = allText("cards/memo-rules");
  for (const char* said : {"48 carte-zuzovar", "24, 36 oppure 48 simboli", "numero della finestra",
                           "il turno passa", "vince chi ha in mano più carte", "60 secondi",
                           "vince chi ha più coppie giuste"})
    EXPECT_NE(memo.find(said), std::string::npos) << said;
  const std::string bet = allText("cards/card-bet-rules");
  for (const char* said : {"montepremi iniziale", "GUSPO, FENDRA, MORVI, TERBA, DILVO, NERPA, COSBI, OPRILA e SUDRO",
                           "\"Decima Carta\"", "scommetti in anticipo", "speriamo di no", "è persa",
                           "sotto 1", "non vinci nulla", "la percentuale che non hai consumato",
                           "montepremi 50 e percentuale 100", "5 se lo zuzovar è lo stesso e 45 se è diverso",
                           "in famiglia", "non avere fretta", "diminuisce dopo ogni scommessa"})
    EXPECT_NE(bet.find(said), std::string::npos) << said;
  const pictures::Picture* memoPicture = pictures::catalogue().find("cards/memo-rules");
  const pictures::Picture* betPicture = pictures::catalogue().find("cards/card-bet-rules");
  // Both pointers are tested before the size checks dereference them.
  ASSERT_TRUE(memoPicture && betPicture);
  EXPECT_EQ(memoPicture->width, 766);
  EXPECT_EQ(memoPicture->height, 523);
  EXPECT_EQ(betPicture->width, 749);
  EXPECT_EQ(betPicture->height, 522);
}

}  // namespace
