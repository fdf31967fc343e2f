// The province quiz: the entry box, the draw of unseen numbers, the six
// picture files of a number, hint costs and covers, and awards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "all_windows.h"
#include "forms/run.h"
#include "games/quiz/pictures.h"
#include "games/quiz/quiz_rules.h"
#include "modulo1.h"

namespace fs = std::filesystem;

namespace {

using namespace games::quiz;

TEST(QuizRules, EntryBox) {
  struct Case {
    const char* text;
    bool accepted;
    int number;
    bool capped;
  };
  const Case cases[] = {
      {"0", true, 0, false},      {"12", true, 12, false},    {" 12", true, 12, false},  {"012", true, 12, false},
      {"55", true, 55, false},    {"56", true, 55, true},     {"32767", true, 55, true}, {"45", true, 45, false},
      {"2,5", true, 2, false},    {"", false, 0, false},      {"  ", false, 0, false},   {"dodici", false, 0, false},
      {"-1", false, 0, false},    {"32768", false, 0, false}, {"12a", false, 0, false},
  };
  for (const Case& c : cases) {
    const Entry e = readEntry(c.text);
    EXPECT_EQ(e.accepted, c.accepted) << '"' << c.text << '"';
    EXPECT_EQ(e.number, c.number) << '"' << c.text << '"';
    EXPECT_EQ(e.capped, c.capped) << '"' << c.text << '"';
  }
}

TEST(QuizRules, DrawSkipsMarkedNumbersAndEndsWhenAllAreMarked) {
  Marks marks{};
  marks[7] = 1;
  std::vector<int> attempts = {7, 7, 9};
  std::size_t next = 0;
  std::vector<int> shown;
  const auto got = drawUnmarked(marks, [&] { return attempts[next++]; }, [&](int k) { shown.push_back(k); });
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, 9);
  EXPECT_EQ(marks[9], 1);
  EXPECT_EQ(shown, (std::vector<int>{7, 7, 9}));

  for (int k = 1; k <= kPictures; ++k) marks[static_cast<std::size_t>(k)] = 1;
  int draws = 0;
  EXPECT_FALSE(drawUnmarked(marks, [&] { return ++draws; }));
  EXPECT_EQ(draws, 0);
}

TEST(QuizRules, FileNamesComeFromTheNumber) {
  EXPECT_EQ(picturePath(12, 0), "c:\\quendriale\\Tarmisa\\12.jpg");
  const char* names[] = {"12.jpg", "12c.jpg", "12i.jpg", "12p.jpg", "12m.jpg", "12x.jpg"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pictureFileName(12, i), names[i]);
}

TEST(QuizRules, AwardsStayWithinSixteenBits) {
  struct Case {
    std::int64_t stake;
    const char* score;
    AwardProblem problem;
    std::int16_t result;
  };
  const Case cases[] = {
      {25, "0", AwardProblem::None, 25},           {-1, "10", AwardProblem::None, 9},
      {25, " 7 ", AwardProblem::None, 32},         {100, "32667", AwardProblem::None, 32767},
      {101, "32667", AwardProblem::SumTooLarge, 0}, {-2, "-32767", AwardProblem::SumTooLarge, 0},
      {32768, "0", AwardProblem::StakeTooLarge, 0}, {-32769, "0", AwardProblem::StakeTooLarge, 0},
      {25, "tanti", AwardProblem::ScoreNotANumber, 0}, {25, "", AwardProblem::ScoreNotANumber, 0},
  };
  for (const Case& c : cases) {
    const Award a = award(c.stake, c.score);
    EXPECT_EQ(a.problem, c.problem) << c.stake << " " << c.score;
    if (c.problem == AwardProblem::None) {
      EXPECT_EQ(a.score, c.result) << c.stake << " " << c.score;
    }
  }
  EXPECT_EQ(readStake("-12"), -12);
  EXPECT_FALSE(readStake(""));
}

// ---- the window, over a data folder of its own ----

// The smallest file the picture loader takes for a JPEG: start of image, a
// 1 x 1 frame header, the start of a scan, end of image.
const std::vector<unsigned char> kTinyJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x01, 0x00, 0x01,
                                              0x01, 0x01, 0x11, 0x00, 0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00,
                                              0x00, 0x3F, 0x00, 0x00, 0xFF, 0xD9};

class QuizWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("girolandia-quiz-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    folder = root / "QUENDRIALE" / "tarmisa";
    fs::create_directories(folder);
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = root;
    run = std::make_unique<forms::Run>(registry, std::move(s));
    run->showDirect("Form70");
  }
  void TearDown() override {
    run.reset();
    fs::remove_all(root);
  }

  void jpeg(const std::string& name) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(kTinyJpeg.data()), static_cast<std::streamsize>(kTinyJpeg.size()));
  }
  // All six files of a number, spelt in the given case.
  void set(int n, bool upper = false) {
    for (const char* s : {"", "c", "i", "p", "m", "x"}) {
      std::string name = std::to_string(n) + s + ".jpg";
      if (upper)
        for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      jpeg(name);
    }
  }

  forms::Form& w() { return run->form("Form70"); }
  forms::Control& c(const char* name) { return w().control(name); }
  forms::Control& c(const char* name, int i) { return w().control(name, i); }
  void click(const char* name) { run->click(c(name)); }
  void click(const char* name, int i) { run->click(c(name, i)); }
  void entry(const std::string& text) { run->typeText(c("Text2", 10), text); }
  Marks& marks() { return girolandia::modulo1(*run).QuizSeenMarks; }
  std::string stake() { return c("Label3").caption(); }

  fs::path root, folder;
  forms::Registry registry;
  forms::VirtualClock clock;
  std::unique_ptr<forms::Run> run;
};

TEST_F(QuizWindow, ATypedNumberLoadsItsSixFilesInAnyLetterCaseAndIsNotMarked) {
  set(12, true);
  entry(" 12");
  click("Command1");
  const char* names[] = {"12.jpg", "12c.jpg", "12i.jpg", "12p.jpg", "12m.jpg", "12x.jpg"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(c(("Image" + std::to_string(i + 1)).c_str()).picture(), std::string("c:\\quendriale\\Tarmisa\\") + names[i]);
  EXPECT_EQ(marks()[12], 0);
  EXPECT_EQ(c("Text2", 10).text(), "0");
  EXPECT_EQ(c("Label2", 7).caption(), "1");
  EXPECT_FALSE(c("Label5").visible());
  EXPECT_TRUE(c("Command2").enabled());
  EXPECT_TRUE(c("Label2", 2).visible());
  entry("012");
  click("Command1");
  EXPECT_EQ(c("Image6").picture(), "c:\\quendriale\\Tarmisa\\12x.jpg");
  EXPECT_EQ(c("Label2", 7).caption(), "2");
}

// In place of a picture not loaded an opaque panel: an empty side picture
// would let the main card's map show through, a hint's points for free.
TEST_F(QuizWindow, AMissingOrUnreadableFileShowsAPanelInItsPlaceAndIsNamed) {
  set(12);
  fs::remove(folder / "12.jpg");
  fs::remove(folder / "12m.jpg");
  std::ofstream(folder / "12p.jpg") << "not a picture";
  entry("12");
  click("Command1");
  EXPECT_EQ(c("Image1").picture(), games::quiz::pictures::kNoCard);
  EXPECT_EQ(c("Image5").picture(), games::quiz::pictures::kNoSidePicture);
  EXPECT_EQ(c("Image4").picture(), games::quiz::pictures::kNoSidePicture);
  EXPECT_EQ(c("Image3").picture(), "c:\\quendriale\\Tarmisa\\12i.jpg");
  ASSERT_TRUE(c("Label5").visible());
  EXPECT_EQ(c("Label5").caption(), "Immagini non caricate da c:\\quendriale\\Tarmisa\\: 12.jpg (mancante), "
                                   "12p.jpg (illeggibile), 12m.jpg (mancante)");
  // The press still counts.
  EXPECT_EQ(c("Label2", 7).caption(), "1");
  EXPECT_TRUE(c("Label1", 1).visible());
  // Restored, the next pick reads the files afresh.
  jpeg("12.jpg");
  jpeg("12m.jpg");
  jpeg("12p.jpg");
  entry("12");
  click("Command1");
  EXPECT_EQ(c("Image1").picture(), "c:\\quendriale\\Tarmisa\\12.jpg");
  EXPECT_EQ(c("Image5").picture(), "c:\\quendriale\\Tarmisa\\12m.jpg");
  EXPECT_FALSE(c("Label5").visible());
}

TEST_F(QuizWindow, ARefusedEntryChangesNothing) {
  entry("12");
  click("Command1");
  click("Command3");  // stake 20, middle cover off
  for (const char* bad : {"", "  ", "dodici", "-3", "40000"}) {
    entry(bad);
    click("Command1");
    EXPECT_TRUE(c("Label5").visible()) << bad;
    EXPECT_EQ(c("Label5").caption(), "Numero non valido: scrivi un numero intero da 0 a 55 (0 = Random).") << bad;
    EXPECT_EQ(stake(), "20") << bad;
    EXPECT_EQ(c("Label2", 7).caption(), "1") << bad;
    EXPECT_FALSE(c("Label1", 1).visible()) << bad;
    EXPECT_EQ(c("Text2", 10).text(), bad) << bad;
  }
  for (int k = 1; k <= kPictures; ++k) EXPECT_EQ(marks()[static_cast<std::size_t>(k)], 0);
}

TEST_F(QuizWindow, RandomPicksGiveEachNumberOnceThenTheLimit) {
  // Forced draws: 0.0 gives 1, twice; the second is redrawn.
  run->random().force({0.0f, 0.0f, 0.999f});
  click("Command1");
  click("Command1");
  EXPECT_EQ(marks()[1], 1);
  EXPECT_EQ(marks()[55], 1);
  // The virtual clock stands still: every attempt reseeds from the same
  // reading, and the reseed must still move the generator on.
  for (int i = 2; i < kPictures; ++i) click("Command1");
  EXPECT_EQ(c("Label2", 7).caption(), "55");
  for (int k = 1; k <= kPictures; ++k) EXPECT_EQ(marks()[static_cast<std::size_t>(k)], 1) << k;
  click("Command1");
  EXPECT_FALSE(c("Command1").visible());
  EXPECT_TRUE(c("Label4").visible());
  EXPECT_EQ(c("Label2", 7).caption(), "55");

  // A new visit with every number drawn: a random pick gives the limit and
  // nothing else, while a typed number still works.
  click("Command19");
  run->showDirect("Form70");
  EXPECT_EQ(c("Label2", 7).caption(), "0");
  click("Command1");
  EXPECT_TRUE(c("Label4").visible());
  EXPECT_EQ(c("Label2", 7).caption(), "0");
  EXPECT_FALSE(c("Command2").enabled());
}

TEST_F(QuizWindow, NumbersAboveFiftyFiveBecomeFiftyFive) {
  set(55);
  entry("300");
  click("Command1");
  EXPECT_EQ(c("Image1").picture(), "c:\\quendriale\\Tarmisa\\55.jpg");
  EXPECT_EQ(c("Text2", 10).text(), "0");
  EXPECT_EQ(marks()[55], 0);
}

TEST_F(QuizWindow, HintsChargeAtEveryPressAndMoveTheCovers) {
  entry("12");
  click("Command1");
  struct Step {
    const char* button;
    const char* stake;
    bool middleCover;
    int sideShown;  // 0: none, else ImageN
  };
  const Step steps[] = {
      {"Command3", "20", false, 0},  // Posizione: the map
      {"Command3", "15", true, 0},   // again: covered
      {"Command5", "8", false, 2},   // Comuni confinanti
      {"Command6", "6", false, 3},   // Municipio swaps with the cover off
      {"Command3", "1", false, 0},   // the map takes its place
      {"Command3", "-4", true, 0},   // covered
      {"Command2", "-4", true, 0},   // Nome is free
      {"Command4", "-5", true, 0},   // Dati
  };
  for (const Step& s : steps) {
    click(s.button);
    EXPECT_EQ(stake(), s.stake) << s.button;
    EXPECT_EQ(c("Label1", 1).visible(), s.middleCover) << s.button;
    for (int i = 2; i <= 6; ++i)
      EXPECT_EQ(c(("Image" + std::to_string(i)).c_str()).visible(), i == s.sideShown) << s.button << " " << i;
    EXPECT_FALSE(c("Label2", 2).visible());
  }
  EXPECT_FALSE(c("Label1", 2).visible());  // the name uncovered
  EXPECT_FALSE(c("Label1", 0).visible());  // the data uncovered
}

TEST_F(QuizWindow, ASidePictureCoveredAgainThenPosition) {
  entry("12");
  click("Command1");
  click("Command5");
  click("Command5");  // covered again, still charged
  EXPECT_EQ(stake(), "11");
  EXPECT_TRUE(c("Label1", 1).visible());
  click("Command3");  // the cover goes, the map shows
  EXPECT_FALSE(c("Label1", 1).visible());
  EXPECT_TRUE(c("Image1").visible());
  click("Command3");  // only the state moves on
  EXPECT_FALSE(c("Label1", 1).visible());
  click("Command3");
  EXPECT_TRUE(c("Label1", 1).visible());
  EXPECT_EQ(stake(), "-4");
  // A side picture while the name shows keeps the card.
  click("Command2");
  click("Command7");
  EXPECT_TRUE(c("Image1").visible());
  EXPECT_TRUE(c("Image4").visible());
}

TEST_F(QuizWindow, LabelClicksAndAwards) {
  entry("12");
  click("Command1");
  EXPECT_TRUE(c("Label2", 2).visible());
  for (int i = 0; i <= 7; ++i) click("Label2", i);
  EXPECT_EQ(stake(), "33");
  EXPECT_TRUE(c("Label2", 2).visible());  // a click on "Fatto" leaves it
  click("Command10");
  click("Command10");
  click("Command20");
  EXPECT_EQ(c("Text2", 0).text(), "66");
  EXPECT_EQ(c("Text2", 9).text(), "33");
  EXPECT_EQ(stake(), "33");

  // Refused awards leave every score.
  run->typeText(c("Text2", 3), "tanti");
  click("Command13");
  EXPECT_EQ(c("Text2", 3).text(), "tanti");
  EXPECT_EQ(c("Label5").caption(), "Giocatore 4: il punteggio non è un numero intero. Nessun punto assegnato.");
  run->typeText(c("Text2", 4), "32740");
  click("Command14");
  EXPECT_EQ(c("Text2", 4).text(), "32740");
  EXPECT_TRUE(c("Label5").visible());
  click("Command11");
  EXPECT_FALSE(c("Label5").visible());
  EXPECT_EQ(c("Text2", 1).text(), "33");
}

TEST_F(QuizWindow, PaginaInizialeGoesToTheMenuAndAVisitStartsAfresh) {
  entry("12");
  click("Command1");
  click("Command3");
  run->typeText(c("Text1", 0), "Anna");
  click("Command19");
  EXPECT_FALSE(w().isLoaded());
  EXPECT_TRUE(run->form("Form61").isVisible());
  run->showDirect("Form70");
  EXPECT_EQ(stake(), "25");
  EXPECT_EQ(c("Text1", 0).text(), "Giocatore 1");
  EXPECT_FALSE(c("Command3").enabled());
  EXPECT_TRUE(c("Label1", 1).visible());
}

}  // namespace
