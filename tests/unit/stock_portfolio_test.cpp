// The portfolio store: the data set of each mode, the code colours, the file
// read whole or not at all, the shift of "Aggiorna", the names a file keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markets/stock/portfolio.h"
#include "stock_test_drive.h"

namespace {

using namespace markets::stock;
using stock_testing::TempDrive;
namespace fs = std::filesystem;

// A file in the print form: code of cell c given by code(c), names "T1".."T30".
std::string portfolioFile(int (*code)(int), int lines = kFileValues) {
  std::string out;
  for (int n = 1; n <= lines; ++n) {
    if (n <= kCells) {
      const int v = code(n);
      out += (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
    } else {
      out += "T" + std::to_string(n - kCells) + "\r\n";
    }
  }
  return out;
}
int cellMod10(int c) { return c % 10; }

TEST(StockPortfolio, EachModeHasItsCaptionsFileAndInstructions) {
  struct Case {
    std::int16_t mode;
    const char* grid;
    const char* correction;
    const char* file;
    const char* instructions;
  };
  const Case cases[] = {
      {1, "ITALIA MIB30", "Correzione ITALIA MIB30", "c:\\vantalia\\mib30\\mib30.dat", "Form42"},
      {2, "BORSA Valori", "Correzione ", "c:\\Quendri\\borsa.dat", "Form44"},
      {3, "Personale 2", "Correzione Personale 2", "c:\\vantalia\\personale2\\personale2.dat", "Form44"},
      {4, "Personale 3", "Correzione Personale 3", "c:\\vantalia\\personale3\\personale3.dat", "Form44"},
      {5, "Personale 4", "Correzione Personale 4", "c:\\vantalia\\personale4\\personale4.dat", "Form44"},
      {6, nullptr, nullptr, "c:\\vantalia\\mib30\\mib30.dat", "Form44"},
      {0, nullptr, nullptr, "c:\\vantalia\\mib30\\mib30.dat", nullptr},
      {7, nullptr, nullptr, "c:\\vantalia\\mib30\\mib30.dat", nullptr},
      {-1, nullptr, nullptr, "c:\\vantalia\\mib30\\mib30.dat", nullptr},
  };
  const auto same = [](const char* a, const char* b) { return (!a && !b) || (a && b && std::string(a) == b); };
  for (const Case& k : cases) {
    const ModeRow& r = modeRow(k.mode);
    EXPECT_TRUE(same(r.gridCaption, k.grid)) << k.mode;
    EXPECT_TRUE(same(r.correctionCaption, k.correction)) << k.mode;
    EXPECT_EQ(std::string(r.file), k.file) << k.mode;
    EXPECT_TRUE(same(r.instructions, k.instructions)) << k.mode;
    // The folder a save may create is the file's own.
    EXPECT_EQ(std::string(r.file).rfind(std::string(r.folder) + "\\", 0), 0u) << k.mode;
  }
}

TEST(StockPortfolio, CodesZeroToNineHaveTheirColoursOthersNone) {
  const forms::Colour colours[] = {0x00000000, 0x000000C0, 0x000000FF, 0x008080FF, 0x00C0C0FF,
                                   0x00FFFFFF, 0x00C0FFC0, 0x0080FF80, 0x0000FF00, 0x0000C000};
  for (int c = 0; c <= 9; ++c) EXPECT_EQ(changeCodeColour(c), colours[c]) << c;
  for (int c : {-1, 10, 12, -32768, 32767}) EXPECT_FALSE(changeCodeColour(c)) << c;
}

class StockPortfolioFile : public TempDrive {};

TEST_F(StockPortfolioFile, AWrittenFileReadsBackTheSameCodesAndNames) {
  forms::DriveC drive(root);
  fs::create_directories(root / "Quendri");
  Portfolio p;
  for (int c = 1; c <= kCells; ++c) p.grid[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(c % 10);
  p.grid[1] = 12;
  p.grid[2] = -3;
  p.grid[3] = -32768;
  p.grid[kCells] = 32767;
  for (int s = 1; s <= kStocks; ++s) p.names[static_cast<std::size_t>(s)] = "Titolo " + std::to_string(s) + " ";
  p.names[7] = "";
  ASSERT_TRUE(portfolioLines(p.grid, p.names).save(drive, modeRow(2).file));
  const std::string text = bytes("Quendri/borsa.dat");
  EXPECT_EQ(text.substr(0, 25), " 12 \r\n-3 \r\n-32768 \r\n 4 \r\n");

  Portfolio back;
  const Loaded l = readPortfolio(drive, 2, back);
  EXPECT_EQ(l.state, FileState::Ok);
  EXPECT_TRUE(l.message.empty());
  EXPECT_EQ(back.grid, p.grid);
  EXPECT_EQ(back.names, p.names);
}

TEST_F(StockPortfolioFile, LinesAfterTheLastValueAreIgnored) {
  forms::DriveC drive(root);
  put("Quendri/borsa.dat", portfolioFile(cellMod10) + "extra\r\n 9 \r\n");
  Portfolio p;
  EXPECT_EQ(readPortfolio(drive, 2, p).state, FileState::Ok);
  EXPECT_EQ(p.grid[kCells], kCells % 10);
  EXPECT_EQ(p.names[30], "T30");
}

TEST_F(StockPortfolioFile, ANameWithACommaShiftsTheNamesAfterIt) {
  forms::DriveC drive(root);
  std::string file = portfolioFile(cellMod10);
  file.replace(file.find("T3\r\n"), 4, "Alfa,Beta\r\n");
  put("Quendri/borsa.dat", file);
  Portfolio p;
  EXPECT_EQ(readPortfolio(drive, 2, p).state, FileState::Ok);
  EXPECT_EQ(p.names[3], "Alfa");
  EXPECT_EQ(p.names[4], "Beta");
  EXPECT_EQ(p.names[5], "T4");
  EXPECT_EQ(p.names[30], "T29");
}

TEST_F(StockPortfolioFile, AFaultyFileLeavesAnEmptyPortfolioAndAMessageNamingIt) {
  forms::DriveC drive(root);
  struct Case {
    const char* what;
    std::string file;  // empty: no file at all
    FileState state;
    const char* says;
  };
  std::string beyond16 = portfolioFile(cellMod10);
  beyond16.replace(beyond16.find(" 5 \r\n"), 5, " 40000 \r\n");
  std::string word = portfolioFile(cellMod10);
  word.replace(0, 5, "abc\r\n");
  const Case cases[] = {
      {"missing", "", FileState::Missing, "non c'è"},
      {"short", portfolioFile(cellMod10, 1079), FileState::Unreadable, "incompleto (1079 valori su 1080)"},
      {"beyond 16 bits", beyond16, FileState::Unreadable, "valore n. 5 (\"40000 \")"},
      {"not a number", word, FileState::Unreadable, "valore n. 1 (\"abc\")"},
  };
  for (const Case& k : cases) {
    fs::remove_all(root / "Quendri");
    if (!k.file.empty()) put("Quendri/borsa.dat", k.file);
    Portfolio p;
    p.grid[4] = 4;
    p.names[1] = "old";
    const Loaded l = readPortfolio(drive, 2, p);
    EXPECT_EQ(l.state, k.state) << k.what;
    EXPECT_NE(l.message.find("c:\\Quendri\\borsa.dat"), std::string::npos) << k.what << ": " << l.message;
    EXPECT_NE(l.message.find(k.says), std::string::npos) << k.what << ": " << l.message;
    EXPECT_EQ(p.grid, Grid{}) << k.what;
    EXPECT_EQ(p.names, Names{}) << k.what;
  }
}

TEST_F(StockPortfolioFile, ASaveOverAnUnreadableFileIsRefusedAndAMissingFolderIsMade) {
  forms::DriveC drive(root);
  const forms::SequentialWriter lines = portfolioLines(Grid{}, Names{});
  put("Quendri/borsa.dat", "short\r\n");
  const std::string refused = saveValues(drive, "c:\\Quendri", "c:\\Quendri\\borsa.dat", lines, FileState::Unreadable);
  EXPECT_NE(refused.find("non viene sovrascritto"), std::string::npos) << refused;
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "short\r\n");

  const ModeRow& r = modeRow(3);
  EXPECT_EQ(saveValues(drive, r.folder, r.file, lines, FileState::Missing), "");
  EXPECT_EQ(bytes("vantalia/personale2/personale2.dat").size(), 1050 * 5 + 30 * 2u);

  // A file where the folder should be: the save fails and says so.
  put("vantalia/personale3", "x");
  const std::string failed = saveValues(drive, modeRow(4).folder, modeRow(4).file, lines, FileState::Missing);
  EXPECT_NE(failed.find("c:\\vantalia\\personale3"), std::string::npos) << failed;
}

TEST(StockPortfolio, AggiornaMovesEveryDayLeftAndAppendsTodaysCodes) {
  Grid g{};
  for (int s = 1; s <= kStocks; ++s)
    for (int d = 1; d <= kDays; ++d) g[static_cast<std::size_t>(cellOf(s, d))] = static_cast<std::int16_t>(100 * s + d);
  DayCodes today{};
  for (int s = 1; s <= kStocks; ++s) today[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(-s);
  const Grid next = shiftedIn(g, today);
  for (int s = 1; s <= kStocks; ++s) {
    for (int d = 1; d < kDays; ++d) EXPECT_EQ(next[static_cast<std::size_t>(cellOf(s, d))], 100 * s + d + 1);
    EXPECT_EQ(next[static_cast<std::size_t>(cellOf(s, kDays))], -s);
  }
  // After 34 presses the old day 35 is day 1; after 35 only today's codes remain.
  Grid h = g;
  for (int i = 0; i < 34; ++i) h = shiftedIn(h, today);
  EXPECT_EQ(h[static_cast<std::size_t>(cellOf(2, 1))], 235);
  h = shiftedIn(h, today);
  EXPECT_EQ(h[static_cast<std::size_t>(cellOf(2, 1))], -2);
}

TEST(StockPortfolio, NamesWithACommaAQuoteOrALeadingBlankCannotBeKept) {
  const std::pair<const char*, bool> cases[] = {
      {"Eni", true},  {"", true},     {"Banca Uno ", true}, {"A&B-1", true}, {"A,B", false},
      {"\"X\"", false}, {" Eni", false}, {"\tEni", false},  {"Eni\r", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(storableName(name), ok) << name;
}

}  // namespace
