// The portfolio store: the data set of each mode, the code colours, the file
// read whole or not at all, the shift of "Aggiorna", the names a file keeps.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "forms/system_cause.h"
#include "markets/stock/portfolio.h"
#include "stock_test_drive.h"

namespace {

using namespace markets::stock;
using stock_testing::TempDrive;
namespace fs = std::filesystem;

// A file in the print form: code of cell c given by code(c), names "T1".."T30".
std::string portfolioFile(int (*code)(int), int lines = kFileValues) {
  // Numbers its lines from 1: the first 1050 are codes and the remaining 30 are names. A smaller
  // line count yields a file that stops early, as the incomplete case needs.
  std::string out;
  for (int n = 1; n <= lines; ++n) {
    if (n <= kCells) {
      const int v = code(n);
      // The place before the digits holds a blank or the minus sign, and a blank follows them: 12
      // gives " 12 " and -3 gives "-3 ".
      out += (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
    } else {
      out += "T" + std::to_string(n - kCells) + "\r\n";
    }
  }
  return out;
}
// Gives only one-digit codes, so each code line is five bytes long; the tests that swap a line by
// position or length depend on this.
int cellMod10(int c) { return c % 10; }

TEST(StockPortfolio, EachModeHasItsCaptionsFileAndInstructions) {
  struct Case {
    std::int16_t mode;
    const char* grid;
    const char* correction;
    const char* file;
    const char* instructions;
  };
  // Modes 1 to 5 have their own captions. Mode 6 has only instructions, and modes outside 1 to 6
  // have neither, yet each of these rows still names the file of mode 1.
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
  // Two null pointers count as equal and a null never equals a text. The order of the tests
  // matters, since a std::string must not be built from a null pointer.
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
  // 10 is the first code past the colours, and the last two values are the ends of the 16-bit
  // range a cell can hold.
  for (int c : {-1, 10, 12, -32768, 32767}) EXPECT_FALSE(changeCodeColour(c)) << c;
}

class StockPortfolioFile : public TempDrive {};

TEST_F(StockPortfolioFile, AWrittenFileReadsBackTheSameCodesAndNames) {
  forms::DriveC drive(root);
  fs::create_directories(root / "Quendri");
  Portfolio p;
  for (int c = 1; c <= kCells; ++c) p.grid[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(c % 10);
  // The codes written here go beyond those with a colour: the file must keep whatever fits 16
  // bits, down to -32768 and up to 32767.
  p.grid[1] = 12;
  p.grid[2] = -3;
  p.grid[3] = -32768;
  p.grid[kCells] = 32767;
  // The blank at the end of each name belongs to it and must survive the round trip, as must the
  // empty name 7.
  for (int s = 1; s <= kStocks; ++s) p.names[static_cast<std::size_t>(s)] = "Titolo " + std::to_string(s) + " ";
  p.names[7] = "";
  // The writer comes back as an optional value, because a name may hold a character the chosen
  // encoding lacks; these plain names always fit.
  ASSERT_TRUE(portfolioLines(p.grid, p.names, forms::TextEncoding::Cp1252)->save(drive, modeRow(2).file, {}).saved());
  const std::string text = bytes("Quendri/borsa.dat");
  EXPECT_EQ(text.substr(0, 25), " 12 \r\n-3 \r\n-32768 \r\n 4 \r\n");

  Portfolio back;
  const Loaded l = readPortfolio(drive, 2, back);
  EXPECT_EQ(l.file.state, FileState::Ok);
  EXPECT_EQ(l.file.path, "c:\\Quendri\\borsa.dat");
  EXPECT_TRUE(l.message.empty());
  EXPECT_EQ(back.grid, p.grid);
  EXPECT_EQ(back.names, p.names);
}

TEST_F(StockPortfolioFile, LinesAfterTheLastValueAreIgnored) {
  forms::DriveC drive(root);
  // Reading stops after 1080 values, so the two lines added here change neither the state nor the
  // last name.
  put("Quendri/borsa.dat", portfolioFile(cellMod10) + "extra\r\n 9 \r\n");
  Portfolio p;
  EXPECT_EQ(readPortfolio(drive, 2, p).file.state, FileState::Ok);
  EXPECT_EQ(p.grid[kCells], kCells % 10);
  EXPECT_EQ(p.names[30], "T30");
}

// A comma ends a value just as a line end does. "Alfa,Beta" therefore fills names 3 and 4, T4
// moves to 5, T29 ends in 30, and T30 is left over unread. The read still succeeds, so nothing
// reports the shift; storableName refuses such names for this reason.
TEST_F(StockPortfolioFile, ANameWithACommaShiftsTheNamesAfterIt) {
  forms::DriveC drive(root);
  std::string file = portfolioFile(cellMod10);
  file.replace(file.find("T3\r\n"), 4, "Alfa,Beta\r\n");
  put("Quendri/borsa.dat", file);
  Portfolio p;
  EXPECT_EQ(readPortfolio(drive, 2, p).file.state, FileState::Ok);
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
  // The first line with a 5 is cell 5, so the message must give value 5. It quotes the text
  // without its leading blank but with the trailing one.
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
    // The folder is removed before each case so that no file of the case before it remains, which
    // the missing case depends on.
    fs::remove_all(root / "Quendri");
    if (!k.file.empty()) put("Quendri/borsa.dat", k.file);
    Portfolio p;
    // Old content is put in first, so the comparisons with an empty grid and empty names show that
    // a failed read clears what was there.
    p.grid[4] = 4;
    p.names[1] = "old";
    const Loaded l = readPortfolio(drive, 2, p);
    EXPECT_EQ(l.file.state, k.state) << k.what;
    EXPECT_NE(l.message.find("c:\\Quendri\\borsa.dat"), std::string::npos) << k.what << ": " << l.message;
    EXPECT_NE(l.message.find(k.says), std::string::npos) << k.what << ": " << l.message;
    EXPECT_EQ(p.grid, Grid{}) << k.what;
    EXPECT_EQ(p.names, Names{}) << k.what;
  }
}

TEST_F(StockPortfolioFile, ASaveOverAnUnreadableFileIsRefusedAndAMissingFolderIsMade) {
  forms::DriveC drive(root);
  const forms::SequentialWriter lines = *portfolioLines(Grid{}, Names{}, forms::TextEncoding::Cp1252);
  put("Quendri/borsa.dat", "short\r\n");
  Portfolio p;
  // The DataFile from the read carries its state into the save. Unreadable makes saveValues refuse
  // and leave the bytes as they are, so a file that could not be understood is not lost.
  DataFile unreadable = readPortfolio(drive, 2, p).file;
  const Saved refused = saveValues(drive, unreadable, lines);
  EXPECT_FALSE(refused.done);
  EXPECT_NE(refused.message.find("non viene sovrascritto"), std::string::npos) << refused.message;
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "short\r\n");

  DataFile missing = readPortfolio(drive, 3, p).file;
  EXPECT_EQ(missing.state, FileState::Missing);
  // Missing lets the save go ahead and create the folder. It also turns the state to Ok in the
  // caller's DataFile, which is why the same object can be saved again below.
  const Saved made = saveValues(drive, missing, lines);
  EXPECT_TRUE(made.done);
  EXPECT_EQ(made.message, "");
  EXPECT_EQ(missing.state, FileState::Ok);
  // 1050 lines of " 0 " take five bytes each with their line end, and 30 empty names take two
  // each: 5310 bytes.
  EXPECT_EQ(bytes("vantalia/personale2/personale2.dat").size(), 1050 * 5 + 30 * 2u);
  // Saved again on the stamp the first save left.
  EXPECT_TRUE(saveValues(drive, missing, lines).done);

  // A file where the folder should be: the save fails and says so.
  put("vantalia/personale3", "x");
  DataFile blocked = readPortfolio(drive, 4, p).file;
  // The state is set by hand so that the save gets as far as the folder, whatever the read made of
  // the blocked path.
  blocked.state = FileState::Missing;
  const Saved failed = saveValues(drive, blocked, lines);
  EXPECT_FALSE(failed.done);
  EXPECT_NE(failed.message.find("c:\\vantalia\\personale3"), std::string::npos) << failed.message;
}

TEST_F(StockPortfolioFile, ASaveWhoseFolderSyncFailsSaysItIsSavedAndWhatIsNotSure) {
  forms::DriveC drive(root);
  // Stands in for the folder sync and reports an error number, so the data is written but its
  // place in the folder is not confirmed.
  drive.setFolderSync([](int) { return EIO; });
  Portfolio p;
  DataFile file = readPortfolio(drive, 2, p).file;
  const Saved s = saveValues(drive, file, *portfolioLines(Grid{}, Names{}, forms::TextEncoding::Cp1252));
  // The new file is in place, so the save counts as done and the state becomes Ok. The message
  // must begin by saying so and add its doubt after "ma"; claiming that nothing changed would be
  // false here.
  EXPECT_TRUE(s.done);
  EXPECT_EQ(file.state, FileState::Ok);
  EXPECT_EQ(s.message.rfind("Salvato su c:\\Quendri\\borsa.dat, ma", 0), 0u) << s.message;
  EXPECT_EQ(s.message.find("nulla è cambiato"), std::string::npos) << s.message;
  EXPECT_EQ(bytes("Quendri/borsa.dat").size(), 1050 * 5 + 30 * 2u);
}

TEST(StockPortfolio, TheCauseOfAFailureIsSaidInAFewItalianWords) {
  const std::pair<int, const char*> cases[] = {
      {ENOSPC, "il disco è pieno"},   {EACCES, "permesso negato"}, {EROFS, "il disco è di sola lettura"},
      {EDQUOT, "lo spazio concesso sul disco è finito"}, {EFBIG, "il file supera la dimensione permessa"},
      {EIO, "errore del disco"},      {ELOOP, "troppi collegamenti simbolici"},
      {ENOTDIR, "sul percorso c'è un file al posto di una cartella"},
      {E2BIG, "l'elenco degli argomenti è troppo lungo"},
  };
  for (const auto& [error, words] : cases) EXPECT_EQ(forms::systemCause(error), words) << error;
  // Whatever the system says, no English text of the C library reaches a window.
  EXPECT_EQ(forms::systemCause(EHWPOISON), "errore di sistema n. " + std::to_string(EHWPOISON));
  // On Linux EHWPOISON is 133, so the loop runs through the whole range of error numbers up to it,
  // including those without words of their own.
  for (int e = 1; e < 134; ++e) EXPECT_EQ(forms::systemCause(e).find(std::strerror(e)), std::string::npos) << e;
}

// The file gets one encoding, but each name is decoded by itself. Utf8 is chosen only when there
// are names beyond plain ASCII and all of those are valid UTF-8. In the "both" case one name is
// not, so the file counts as Cp1252, yet "Città" is still shown correctly from its UTF-8 bytes.
TEST_F(StockPortfolioFile, NamesThatAreNoUtf8AreReadInTheWindowsCodePage) {
  forms::DriveC drive(root);
  struct Case {
    const char* what;
    std::vector<std::string> names;
    forms::TextEncoding encoding;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"plain letters", {"Eni", "Fiat"}, forms::TextEncoding::Cp1252, {"Eni", "Fiat"}},
      {"code page", {"Societ\xE0", "\x80uro", "\x81"}, forms::TextEncoding::Cp1252, {"Società", "€uro", "\u0081"}},
      {"UTF-8", {"Città", "Ωmega"}, forms::TextEncoding::Utf8, {"Città", "Ωmega"}},
      {"both", {"Città", "Societ\xE0"}, forms::TextEncoding::Cp1252, {"Città", "Società"}},
  };
  for (const Case& k : cases) {
    std::string file = portfolioFile(cellMod10, kCells);
    // Fills up to 30 names with empty lines, since a file with fewer than 1080 values would be
    // refused as incomplete.
    for (int s = 1; s <= kStocks; ++s)
      file += (static_cast<std::size_t>(s) <= k.names.size() ? k.names[static_cast<std::size_t>(s - 1)] : "") + "\r\n";
    put("Quendri/borsa.dat", file);
    Portfolio p;
    const Loaded l = readPortfolio(drive, 2, p);
    ASSERT_EQ(l.file.state, FileState::Ok) << k.what;
    EXPECT_EQ(l.file.encoding, k.encoding) << k.what;
    for (std::size_t s = 0; s < k.shown.size(); ++s) EXPECT_EQ(p.names[s + 1], k.shown[s]) << k.what;
  }
  // Written back, the code page file is byte for byte what was read.
  std::string file = portfolioFile(cellMod10, kCells) + "Societ\xE0\r\n\x81\x8D\x8F\x90\x9D\r\n";
  for (int s = 3; s <= kStocks; ++s) file += "\r\n";
  put("Quendri/borsa.dat", file);
  Portfolio p;
  const Loaded l = readPortfolio(drive, 2, p);
  ASSERT_EQ(l.file.state, FileState::Ok);
  // Passing on the encoding found by the read is what lets the old bytes return. Windows-1252
  // assigns no character to the five bytes of name 2, so they are carried as control characters of
  // the same value, as "\x81" is shown as U+0081 above.
  const auto again = portfolioLines(p.grid, p.names, l.file.encoding);
  ASSERT_TRUE(again);
  // lines() counts from 0, so the codes fill 0 to 1049 and name 1 stands at index kCells.
  EXPECT_EQ(again->lines()[kCells], "Societ\xE0");
  EXPECT_EQ(again->lines()[kCells + 1], "\x81\x8D\x8F\x90\x9D");
  // A character the code page cannot hold is named.
  p.names[5] = "Ωmega";
  int bad = 0;
  std::string unheld;
  // No writer is returned, so nothing can be written with a character lost. The two outputs give
  // the name's number, counted from 1, and the whole character rather than its first byte.
  EXPECT_FALSE(portfolioLines(p.grid, p.names, forms::TextEncoding::Cp1252, &bad, &unheld));
  EXPECT_EQ(bad, 5);
  EXPECT_EQ(unheld, "Ω");
}

TEST(StockPortfolio, AggiornaMovesEveryDayLeftAndAppendsTodaysCodes) {
  Grid g{};
  // The value 100 * s + d tells both stock and day, so a code moved to the wrong row or column
  // shows at once; day 35 of stock 2 is 235.
  for (int s = 1; s <= kStocks; ++s)
    for (int d = 1; d <= kDays; ++d) g[static_cast<std::size_t>(cellOf(s, d))] = static_cast<std::int16_t>(100 * s + d);
  DayCodes today{};
  // Today's codes are negative and differ by stock, so they cannot be mistaken for shifted ones.
  for (int s = 1; s <= kStocks; ++s) today[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(-s);
  const Grid next = shiftedIn(g, today);
  for (int s = 1; s <= kStocks; ++s) {
    // Each day takes the value of the day after it, and the old day 1 drops out. The last day is
    // left out of this loop because it is filled from today's codes.
    for (int d = 1; d < kDays; ++d) EXPECT_EQ(next[static_cast<std::size_t>(cellOf(s, d))], 100 * s + d + 1);
    EXPECT_EQ(next[static_cast<std::size_t>(cellOf(s, kDays))], -s);
  }
  // After 34 presses the old day 35 is day 1; after 35 only today's codes remain.
  Grid h = g;
  for (int i = 0; i < 34; ++i) h = shiftedIn(h, today);
  EXPECT_EQ(h[static_cast<std::size_t>(cellOf(2, 1))], 235);
  // One more shift pushes out the last old code, 235, and today's -2 reaches day 1.
  h = shiftedIn(h, today);
  EXPECT_EQ(h[static_cast<std::size_t>(cellOf(2, 1))], -2);
}

// A name is storable only if reading gives it back unchanged. A comma would split it and a leading
// blank or tab would be dropped, while blanks inside or at the end are kept. An empty name is
// allowed, as it still takes up its own line.
TEST(StockPortfolio, NamesWithACommaAQuoteOrALeadingBlankCannotBeKept) {
  const std::pair<const char*, bool> cases[] = {
      {"Eni", true},  {"", true},     {"Banca Uno ", true}, {"A&B-1", true}, {"A,B", false},
      {"\"X\"", false}, {" Eni", false}, {"\tEni", false},  {"Eni\r", false},
  };
  for (const auto& [name, ok] : cases) EXPECT_EQ(storableName(name), ok) << name;
}

}  // namespace
