// The stock windows' data files as the user's history: a save goes only to
// the file its window read and only while that file is as it was read; odd
// entries in a file's place are named and left alone; a huge file or a pipe
// does not stop the window; names keep the encoding of their file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <string>

#include "stock_windows.h"

namespace {

using namespace markets::stock;
using stock_testing::borsaFile;
using stock_testing::ChildResult;
using stock_testing::ftseFile;
using stock_testing::inChild;
using stock_testing::kBorsa;
using stock_testing::StockWindows;
namespace fs = std::filesystem;

constexpr const char* kFtse = "Quendri/Ftse.dat";

// The 1080 lines of a portfolio whose every code is `code`, with the given
// names (the rest "T<s>"), joined by `end`.
std::string portfolio(int code, std::vector<std::string> names = {}, const std::string& end = "\r\n") {
  // The first kCells lines are cells and the next kStocks are names, so name s is at zero-based
  // index kCells + s - 1. A cell line such as " 7 " has the blank before and after a non-negative
  // number that the files carry. With "\r\n" it is five bytes long, which the byte offsets in the
  // last test rely on.
  std::string out;
  for (int c = 1; c <= kCells; ++c) out += " " + std::to_string(code) + " " + end;
  // Names given run from stock 1 onwards and the others fall back to "T<s>", so portfolio(5,
  // {"Città"}) has "Città" for stock 1 and "T2" for stock 2. The names go in as raw bytes,
  // whatever their encoding.
  for (int s = 1; s <= kStocks; ++s)
    out += (static_cast<std::size_t>(s) <= names.size() ? names[static_cast<std::size_t>(s - 1)]
                                                         : "T" + std::to_string(s)) +
           end;
  return out;
}

// A diary of 70000 lines; field f of position d is value(d, f).
template <class F>
std::string diary(F value) {
  // Days lie one after another with their fields in order, so field f of day d is at zero-based
  // index 14 * (d - 1) + f - 1. Field 10 of day 11 is thus at 14 * 10 + 9 = 149, the form used by
  // the index sums in the tests.
  std::string out;
  for (int d = 1; d <= kPositions; ++d)
    for (int f = 1; f <= kFields; ++f) out += forms::printForm(value(d, f)) + "\r\n";
  return out;
}

// Fixture for the whole file. The windows are driven through the controls a user would touch, and
// the outcome is read from the notice label and from the bytes on the temporary drive under root.
class StockFiles : public StockWindows {
 protected:
  // Enters one code for stock 1 and presses the save button. The new code lands at place 35 of the
  // stock's row and the earlier ones move down by one, so a save that goes through changes the
  // file. It checks nothing itself: callers read Label2 afterwards.
  void aggiorna(const char* code = "7") {
    type("Form39", "Text3", 1, code);
    click("Form39", "Command3");
  }
  // In a child: a file size limit below a whole file's, so that a write
  // fails part way.
  static void limitFileSize() {
    // By default SIGXFSZ ends the process at the first write beyond the limit. Ignored, it lets
    // the write return an error instead, which is the failure the window has to report.
    std::signal(SIGXFSZ, SIG_IGN);
    // 4096 bytes is less than the cell lines alone take, so the save always breaks off. The hard
    // limit is lowered too, and an ordinary process cannot raise it again, hence the call belongs
    // in a child.
    const struct rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // lstat looks at the entry itself, so a link put in the file's place would show its own mode and
  // not its target's.
  mode_t modeOf(const std::string& relative) {
    struct stat st {};
    ::lstat((root / relative).c_str(), &st);
    // Drops the file type bits, so that the result compares directly with a plain mode such as
    // 0600.
    return st.st_mode & 07777;
  }
};

// ---- two copies, and files changed behind a window ----

TEST_F(StockFiles, ASecondCopyOfTheProgramDoesNotSaveOverTheFirstOnesSave) {
  // Both runs have to load the same bytes before either saves. The second run is therefore shown
  // before this one opens, and it shares the drive folder but has its own controls and its own
  // record of what it read.
  put(kBorsa, borsaFile());
  forms::RunServices s;
  s.clock = &clock;
  s.dataDir = root;
  forms::Run other(registry, std::move(s));
  // The mode picks the file when the window loads (2 is borsa.dat here), so it must be set before
  // showDirect.
  girolandia::modulo1(other).PortfolioMode = 2;
  other.showDirect("Form39");
  open("Form39");

  aggiorna("7");
  ASSERT_EQ(message("Form39", "Label2"), "");
  const std::string first = bytes(kBorsa);
  forms::Form& g = other.form("Form39");
  other.typeText(g.control("Text3", 1), "9");
  other.click(g.control("Command3"));
  EXPECT_NE(g.control("Label2").caption().find("è stato cambiato"), std::string::npos)
      << g.control("Label2").caption();
  // The refusal must leave the first copy's save byte for byte, and the typed 9 stays in its box
  // so that the user does not lose the entry.
  EXPECT_TRUE(bytes(kBorsa) == first);
  EXPECT_EQ(g.control("Text3", 1).text(), "9");
  // Read again, the file is the first copy's, and saves on it.
  g.Unload();
  other.showDirect("Form39");
  EXPECT_EQ(g.control("Text1", 0).text(), "T1");
  other.typeText(g.control("Text3", 1), "9");
  other.click(g.control("Command3"));
  EXPECT_FALSE(g.control("Label2").visible()) << g.control("Label2").caption();
  // The first copy's 7 stood at place 35. The second copy's 9 has now taken that place and moved
  // the 7 to 34, which proves the second save was built on the first one and did not start from
  // the older grid. Cells count from 1 and lines from 0, hence the - 1.
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat")->at(cellOf(1, 34) - 1), " 7 ");
}

// Each case loads the window, changes the file behind it, then saves. The file must stay as the
// change left it, and the message must tell a changed file from one that was created since the
// load.
TEST_F(StockFiles, AFileChangedSinceTheLoadIsNotOverwritten) {
  const std::string other = portfolio(3);
  struct Case {
    const char* what;
    bool presentAtLoad;
    std::function<void()> change;
    std::string after;  // the file the change leaves
    const char* says;
  };
  // The cases separate two ways a file can change: another file put at the same name, and new
  // content written into the existing one. A check on only one of the two would let the other
  // through. The third case shows that the new content need not be readable for the save to be
  // refused.
  const Case cases[] = {
      {"another portfolio put in place", true, [&] { replaceWith(kBorsa, other); }, other, "è stato cambiato"},
      {"written over in place", true, [&] { put(kBorsa, other); }, other, "è stato cambiato"},
      {"become unreadable", true, [&] { put(kBorsa, "1\r\n"); }, "1\r\n", "è stato cambiato"},
      {"a file where none was at load", false, [&] { put(kBorsa, other); }, other, "è stato creato"},
  };
  for (const Case& k : cases) {
    // Starting from an empty folder keeps one case's file out of the next, and makes the count of
    // one entry below meaningful.
    fs::remove_all(root / "Quendri");
    fs::create_directories(root / "Quendri");
    if (k.presentAtLoad) put(kBorsa, borsaFile());
    open("Form39");
    // Copied before the save attempt: a refused save must also undo the new code in memory, or the
    // next attempt would shift the row a second time.
    const auto grid = vars().StockGrid;
    k.change();
    aggiorna();
    EXPECT_NE(message("Form39", "Label2").find(k.says), std::string::npos) << k.what << ": "
                                                                            << message("Form39", "Label2");
    EXPECT_TRUE(bytes(kBorsa) == k.after) << k.what;
    EXPECT_EQ(vars().StockGrid, grid) << k.what;
    // One entry means the refused save left no temporary file beside the real one.
    EXPECT_EQ(entries("Quendri"), 1) << k.what;
    run->form("Form39").Unload();
  }
  // The same bytes saved again by someone else lose nothing the window read.
  put(kBorsa, borsaFile());
  open("Form39");
  // The file at this name is now a different one with equal content. The save must go through, so
  // the comparison has to rest on the bytes and not on which file or what time the system reports.
  replaceWith(kBorsa, borsaFile());
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_FALSE(bytes(kBorsa) == borsaFile());
}

// The window holds 40 days while the file grows to 60. Saving from memory would write day 41 over
// a stored one and drop the rest, so the save is refused, and the count and the typed prices stay
// as they were.
TEST_F(StockFiles, TheDiaryIsNotReplacedByTheDaysItLoadedAfterItGrew) {
  put(kFtse, ftseFile(40));
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "40");
  put(kFtse, ftseFile(60));
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("è stato cambiato"), std::string::npos) << message("Form72", "Label41");
  EXPECT_TRUE(bytes(kFtse) == ftseFile(60));
  EXPECT_EQ(c("Form72", "Label38").caption(), "40");
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "20000");
  // A correction does not take the grown file in under the old count.
  click("Form72", "Command8");
  run->typeText(c("Form72", "Text2"), "40");
  click("Form72", "Command9");
  // rfind with position 0 finds the text only at the very start, so this checks how the message
  // begins.
  EXPECT_EQ(message("Form72", "Label41").rfind("Il giorno 40 non è stato letto: il file", 0), 0u)
      << message("Form72", "Label41");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("è stato cambiato"), std::string::npos) << message("Form72", "Label41");
  EXPECT_TRUE(bytes(kFtse) == ftseFile(60));
  // Opened again, the window counts 60 and its SALVA goes through.
  run->form("Form72").Unload();
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "60");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  // Index 14 * 60 + 13 is field 14 of day 61, the field that holds the day's own number. Finding "
  // 61 " there shows the new day was added after the 60 reread and not after the old 40.
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(14 * 60 + 13), " 61 ");
}

// Guards against a correction that rereads the file and quietly accepts another copy's version as
// known. The next new day would then be saved under the old count of 10 and land on day 11, which
// the other copy had just stored.
TEST_F(StockFiles, ACorrectionAfterASecondCopyStoredADayNeitherLoadsNorLetsANewDayOverwriteIt) {
  put(kFtse, ftseFile(10));
  run->showDirect("Form72");
  ASSERT_EQ(c("Form72", "Label38").caption(), "10");
  // Copy B, a process of its own, stores day 11.
  const ChildResult b = inChild([&] {
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = root;
    forms::Run copyB(registry, std::move(s));
    copyB.showDirect("Form72");
    forms::Form& w = copyB.form("Form72");
    copyB.click(w.control("Label1"));
    for (int i = 0; i < 4; ++i) copyB.typeText(w.control("Text1", i), "31000");
    copyB.click(w.control("Command1"));
    const forms::Control& notice = w.control("Label41");
    return w.control("Label38").caption() + "|" + (notice.visible() ? notice.caption() : "");
  });
  ASSERT_TRUE(b.finished);
  ASSERT_EQ(b.said, "11|");
  const std::string withB = bytes(kFtse);
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(14 * 10 + 9), " 31000 ");

  // In A: "Correzione", day 5, load.
  click("Form72", "Command8");
  run->typeText(c("Form72", "Text2"), "5");
  // Taken after the day number is typed but before the load is asked for, to show that a refused
  // load leaves the four price boxes alone.
  const std::array<std::string, 4> before = {c("Form72", "Text1", 0).text(), c("Form72", "Text1", 1).text(),
                                             c("Form72", "Text1", 2).text(), c("Form72", "Text1", 3).text()};
  click("Form72", "Command9");
  // It says what did not happen at this step: the day was not read.
  EXPECT_EQ(message("Form72", "Label41"),
            "Il giorno 5 non è stato letto: il file c:\\Quendri\\Ftse.dat è stato cambiato da quando questa finestra "
            "l'ha letto (forse da un'altra copia del programma). Riapri la finestra per leggerlo com'è ora.");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c("Form72", "Text1", i).text(), before[static_cast<std::size_t>(i)]);
  // Neither the correction's SALVA nor a new day's touches B's day 11.
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("è stato cambiato da quando questa finestra l'ha letto (forse da "
                                              "un'altra copia del programma): non viene sovrascritto."),
            std::string::npos)
      << message("Form72", "Label41");
  // A second press, in case the first refusal changed the window's state or made it take the file
  // as known: the answer must be the same.
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("è stato cambiato"), std::string::npos) << message("Form72", "Label41");
  EXPECT_TRUE(bytes(kFtse) == withB);
  EXPECT_EQ(c("Form72", "Label38").caption(), "10");

  // Opened again, A reads 11 days; its correction and new day go on from there.
  run->form("Form72").Unload();
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "11");
  click("Form72", "Command8");
  run->typeText(c("Form72", "Text2"), "5");
  click("Form72", "Command9");
  EXPECT_EQ(message("Form72", "Label41"), "");
  // This press stores the correction of day 5 and leaves the count at 11. Only the press after it,
  // with new prices, adds day 12.
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "12");
  // Day 11 must still have the other copy's opening price of 31000 and its own number, with day 12
  // following it.
  const auto lines = forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat");
  EXPECT_EQ(lines->at(14 * 10 + 9), " 31000 ");
  EXPECT_EQ(lines->at(14 * 10 + 13), " 11 ");
  EXPECT_EQ(lines->at(14 * 11 + 13), " 12 ");
}

// The counterpart of the two tests above: here the file's content is what the window knows, so the
// same check must not get in the way. It also covers the window's own save, after which the known
// content has to be the newly written one.
TEST_F(StockFiles, WithOneCopyACorrectionRereadsTheFileButKeepsTheCountItShows) {
  put(kFtse, ftseFile(10));
  run->showDirect("Form72");
  // Its own saves, and the same bytes saved again by someone else, are the
  // file the window knows.
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  ASSERT_EQ(c("Form72", "Label38").caption(), "11");
  // Same bytes in a different file, which the reread must accept.
  replaceWith(kFtse, bytes(kFtse));
  click("Form72", "Command8");
  run->typeText(c("Form72", "Text2"), "3");
  click("Form72", "Command9");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "20000");
  type("Form72", "Text1", 3, "20100");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "11");
  // Index 14 * 2 + 12 is field 13 of day 3. It stores the close as a difference from the open:
  // 20100 - 20000 = 100.
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(14 * 2 + 12), " 100 ");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  // Correcting day 3 must not turn 3 into the count, otherwise this new day would be stored as day
  // 4 over an existing one. It becomes day 12.
  EXPECT_EQ(c("Form72", "Label38").caption(), "12");
}

// ---- the file the window read ----

TEST_F(StockFiles, TheGridSavesToTheFileItReadWhateverTheModeIsNow) {
  put(kBorsa, borsaFile());
  put("vantalia/personale2/personale2.dat", portfolio(3));
  open("Form39", 3);
  vars().PortfolioMode = 2;  // the entry screen's CONTINUA, with the grid still loaded
  aggiorna("9");
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_TRUE(bytes(kBorsa) == borsaFile());
  const auto saved = forms::DriveC(root).readLines("c:\\vantalia\\personale2\\personale2.dat");
  EXPECT_EQ(saved->at(cellOf(1, 35) - 1), " 9 ");
  EXPECT_EQ(saved->at(kCells), "T1");

  // The correction too saves what it read.
  click("Form39", "Command5");
  vars().PortfolioMode = 3;
  type("Form41", "Text2", cellOf(1, 1), "8");
  click("Form41", "Command2");
  EXPECT_EQ(bytes(kBorsa).substr(0, 5), " 8 \r\n");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\vantalia\\personale2\\personale2.dat")->at(0), " 3 ");
}

TEST_F(StockFiles, ContinuaOverALoadedGridLoadsTheFileOfTheNewMode) {
  put(kBorsa, borsaFile());
  put("vantalia/personale2/personale2.dat", portfolio(3));
  run->showDirect("Form60");
  open("Form39", 3);  // the day's button
  EXPECT_EQ(run->form("Form39").caption(), "Personale 2");
  click("Form60", "Command2");
  EXPECT_EQ(vars().PortfolioMode, 2);
  EXPECT_EQ(run->form("Form39").caption(), "BORSA Valori");
  // portfolio(3) holds a positive 3 in every cell, so -3 can come only from borsaFile. The caption
  // alone could change without the grid being loaded again.
  EXPECT_EQ(vars().StockGrid[static_cast<std::size_t>(cellOf(2, 1))], -3);
  aggiorna("9");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat")->at(cellOf(1, 35) - 1), " 9 ");
  EXPECT_TRUE(bytes("vantalia/personale2/personale2.dat") == portfolio(3));
}

// ---- permissions, failures, temporaries ----

TEST_F(StockFiles, AReadOnlyFileIsRefusedAndAPrivateOneStaysPrivate) {
  put(kBorsa, borsaFile());
  fs::permissions(root / kBorsa, fs::perms(0444));
  open("Form39");
  aggiorna();
  EXPECT_NE(message("Form39", "Label2").find("è di sola lettura"), std::string::npos) << message("Form39", "Label2");
  EXPECT_TRUE(bytes(kBorsa) == borsaFile());
  EXPECT_EQ(modeOf(kBorsa), 0444u);
  run->form("Form39").Unload();

  // A newly created file would get its mode from the process defaults, so the save has to carry
  // the old mode over. Otherwise a private portfolio would become readable by others after its
  // first save.
  fs::permissions(root / kBorsa, fs::perms(0600));
  open("Form39");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_FALSE(bytes(kBorsa) == borsaFile());
  EXPECT_EQ(modeOf(kBorsa), 0600u);
}

TEST_F(StockFiles, AFailedSaveNamesItsCause) {
  put(kBorsa, borsaFile());
  // Loaded in the parent, so each child starts with the window already holding the file. What a
  // child does to its window is gone when it ends, while what it does to the disk stays and is
  // checked here.
  open("Form39");
  // A file size limit below the file's: the write fails part way.
  const ChildResult big = inChild([&] {
    limitFileSize();
    aggiorna();
    return message("Form39", "Label2");
  });
  ASSERT_TRUE(big.finished);
  EXPECT_NE(big.said.find("il file supera la dimensione permessa"), std::string::npos) << big.said;
  EXPECT_NE(big.said.find("nulla è cambiato"), std::string::npos) << big.said;
  EXPECT_TRUE(bytes(kBorsa) == borsaFile());
  EXPECT_EQ(entries("Quendri"), 1);

  // A folder the user may not write into.
  fs::permissions(root / kBorsa, fs::perms(0666));
  fs::permissions(root / "Quendri", fs::perms(0755));
  const ChildResult denied = inChild(
      [&] {
        aggiorna();
        return message("Form39", "Label2");
      },
      20, true);
  ASSERT_TRUE(denied.finished);
  if (::geteuid() == 0) {
    EXPECT_NE(denied.said.find("permesso negato"), std::string::npos) << denied.said;
  }
  EXPECT_TRUE(bytes(kBorsa) == borsaFile());
}

// Writing through a link at a guessable temporary name would change a file outside the drive. The
// text of outside.txt shows that neither link was written through, and borsa.dat must end as a
// regular file with its 1080 lines.
TEST_F(StockFiles, ASaveNeverFollowsALinkAtATemporaryNameAndClearsWhatACrashLeft) {
  put(kBorsa, borsaFile());
  put("outside.txt", "not drive C's");
  fs::create_symlink(root / "outside.txt", root / "Quendri" / "borsa.dat.tmp-write");
  fs::create_symlink(root / "outside.txt", root / "Quendri" / ".borsa.dat.girolandia-planted");
  put("Quendri/.borsa.dat.girolandia-k3v9q2x1ab", "half a save");
  open("Form39");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_TRUE(bytes("outside.txt") == "not drive C's");
  EXPECT_EQ(fs::symlink_status(root / kBorsa).type(), fs::file_type::regular);
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat")->size(), 1080u);
  EXPECT_FALSE(fs::exists(root / "Quendri" / ".borsa.dat.girolandia-k3v9q2x1ab"));
  EXPECT_EQ(fs::symlink_status(root / "Quendri" / ".borsa.dat.girolandia-planted").type(), fs::file_type::symlink);
  EXPECT_EQ(entries("Quendri"), 3);  // the file, and two links that are not a save's
}

// A temporary's name is a dot, the data file's name, ".girolandia-" and exactly ten characters
// from 0-9 and a-z. Both the name and the type must match before anything is deleted, since a
// user's own file may have a similar name.
TEST_F(StockFiles, TheCleanUpRemovesOnlyRegularFilesNamedExactlyAsASavesTemporary) {
  put(kBorsa, borsaFile());
  put("outside.txt", "kept");
  const fs::path q = root / "Quendri";
  const auto regular = [&](const std::string& name) { put("Quendri/" + name, "x"); };
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    bool removed;
  };
  // The first nine cases vary the name: nine or eleven characters, capitals, a hyphen, or another
  // data file's prefix are enough to be kept. The last four have a valid ten-character ending,
  // such as "pipe000000", so their type alone must save them.
  const Case cases[] = {
      {".borsa.dat.girolandia-0123456789", regular, true},
      {".borsa.dat.girolandia-zzzzzzzzzz", regular, true},
      {".borsa.dat.girolandia-notes", regular, false},
      {".borsa.dat.girolandia-", regular, false},
      {".borsa.dat.girolandia-0123456789a", regular, false},
      {".borsa.dat.girolandia-012345678", regular, false},
      {".borsa.dat.girolandia-ABCDEFGHIJ", regular, false},
      {".borsa.dat.girolandia-0123-56789", regular, false},
      {".Ftse.dat.girolandia-0123456789", regular, false},
      {".borsa.dat.girolandia-pipe000000", [&](const std::string& n) { ::mkfifo((q / n).c_str(), 0644); }, false},
      {".borsa.dat.girolandia-link000000",
       [&](const std::string& n) { fs::create_symlink(root / "outside.txt", q / n); }, false},
      {".borsa.dat.girolandia-dangling00", [&](const std::string& n) { fs::create_symlink(q / "none", q / n); },
       false},
      {".borsa.dat.girolandia-folder0000", [&](const std::string& n) { fs::create_directory(q / n); }, false},
  };
  for (const Case& k : cases) k.make(k.name);
  open("Form39");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  // symlink_status does not follow links. With a plain exists on the path, the dangling link would
  // count as gone although it is still there.
  for (const Case& k : cases)
    EXPECT_EQ(fs::exists(fs::symlink_status(q / k.name)), !k.removed) << k.name;
  EXPECT_TRUE(bytes("outside.txt") == "kept");
  EXPECT_EQ(fs::symlink_status(root / kBorsa).type(), fs::file_type::regular);
}

// ---- what stands in a file's place ----

TEST_F(StockFiles, WhatIsNoFileIsNamedAndLeftAsItIs) {
  put("outside.txt", "kept");
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: cannot be made here
    const char* says;
  };
  const fs::path at = root / kBorsa;
  // create_symlink throws when it fails, so reaching the return means the link was made.
  const auto link = [](const fs::path& to, const fs::path& from) {
    fs::create_symlink(to, from);
    return true;
  };
  const Case cases[] = {
      {"folder", [&] { return fs::create_directory(at); }, "è una cartella"},
      {"pipe", [&] { return ::mkfifo(at.c_str(), 0644) == 0; }, "è una pipe"},
      {"device", [&] { return ::mknod(at.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0; }, "è un dispositivo"},
      {"link to a file", [&] { return link(root / "outside.txt", at); }, "è un collegamento simbolico"},
      {"dangling link", [&] { return link(root / "none.txt", at); }, "è un collegamento a un file che non c'è"},
      {"looping link", [&] { return link(at, at); }, "è un collegamento che rimanda a se stesso"},
  };
  for (const Case& k : cases) {
    fs::remove_all(root / "Quendri");
    fs::create_directories(root / "Quendri");
    // Making a device needs a privilege the test's user may lack; the case is then skipped and not
    // failed.
    if (!k.make()) continue;
    const auto before = fs::symlink_status(at).type();
    // An open of the pipe would wait for a writer: a child that its alarm ends.
    const ChildResult r = inChild([&] {
      open("Form39");
      std::string said = message("Form39", "Label2");
      aggiorna();
      return said + "|" + message("Form39", "Label2");
    }, 10);
    ASSERT_TRUE(r.finished) << k.what;
    EXPECT_NE(r.said.find(std::string("c:\\Quendri\\borsa.dat ") + k.says), std::string::npos) << k.what << ": "
                                                                                              << r.said;
    // The bar in front ties this text to the start of the second message, the one from the save.
    // Without it the load's message could satisfy the check.
    EXPECT_NE(r.said.find("|Il file c:\\Quendri\\borsa.dat non si è potuto leggere"), std::string::npos) << r.said;
    EXPECT_EQ(fs::symlink_status(at).type(), before) << k.what;
    EXPECT_TRUE(bytes("outside.txt") == "kept") << k.what;
    EXPECT_EQ(entries("Quendri"), 1) << k.what;
  }
  // The diary in a pipe's place does not hang its window either.
  fs::remove_all(root / "Quendri");
  fs::create_directories(root / "Quendri");
  ASSERT_EQ(::mkfifo((root / kFtse).c_str(), 0644), 0);
  const ChildResult r = inChild([&] {
    run->showDirect("Form72");
    return message("Form72", "Label41");
  }, 10);
  ASSERT_TRUE(r.finished);
  EXPECT_NE(r.said.find("Ftse.dat è una pipe"), std::string::npos) << r.said;
}

TEST_F(StockFiles, AFolderOnTheWayThatCannotBeReadOrIsAFileIsNamed) {
  put(kBorsa, borsaFile());
  // With no permissions the folder cannot be passed even by its owner, though root still can. The
  // message is therefore checked only where the folder is really closed to the process concerned.
  fs::permissions(root / "Quendri", fs::perms::none);
  const ChildResult r = inChild([&] {
    open("Form39");
    return message("Form39", "Label2");
  }, 20, true);
  ASSERT_TRUE(r.finished);
  if (::geteuid() == 0 || ::access((root / "Quendri").c_str(), X_OK) != 0) {
    EXPECT_NE(r.said.find("la cartella c:\\Quendri non si può leggere (permesso negato)"), std::string::npos)
        << r.said;
  }
  // Restored before the folder is removed, since deleting its content needs access to it again.
  fs::permissions(root / "Quendri", fs::perms(0755));

  fs::remove_all(root / "Quendri");
  put("Quendri", "a file");
  open("Form39");
  EXPECT_NE(message("Form39", "Label2").find("c:\\Quendri non è una cartella"), std::string::npos)
      << message("Form39", "Label2");
}

// The trouble is placed either before the load or between load and save, because the two meet it
// in different code and say different things. When the file did load, loadSays is null and the
// load must be silent.
TEST_F(StockFiles, ALinkOnTheWayOrAFolderThatBecameAFileIsSaidInItalian) {
  const fs::path q = root / "Quendri";
  struct Case {
    const char* what;
    std::function<void()> atLoad, beforeSave;  // on a drive that holds the file
    const char* loadSays;                      // null: the file reads
    const char* saveSays;
  };
  const auto loop = [&] {
    fs::remove_all(q);
    fs::create_symlink(q, q);
  };
  const Case cases[] = {
      {"a looping folder link at the load", loop, [] {},
       "Il file c:\\Quendri\\borsa.dat non si raggiunge: c:\\Quendri è un collegamento che rimanda a se stesso",
       "Il file c:\\Quendri\\borsa.dat non si è potuto leggere"},
      {"a dangling folder link at the load",
       [&] {
         fs::remove_all(q);
         fs::create_symlink(root / "nowhere", q);
       },
       [] {},
       "Il file c:\\Quendri\\borsa.dat non si raggiunge: c:\\Quendri è un collegamento a una cartella che non c'è",
       "Il file c:\\Quendri\\borsa.dat non si è potuto leggere"},
      {"a looping folder link at the save", [] {}, loop, nullptr,
       "Salvataggio non riuscito su c:\\Quendri\\borsa.dat (troppi collegamenti simbolici): nulla è cambiato."},
      {"a file in the folder's place at the save", [] {},
       [&] {
         fs::remove_all(q);
         std::ofstream(q) << "x";
       },
       nullptr, "La cartella c:\\Quendri non è più una cartella: nulla è cambiato."},
  };
  for (const Case& k : cases) {
    // remove_all deletes a link itself and not what it leads to, so this also clears the links
    // left by the case before.
    fs::remove_all(q);
    put(kBorsa, borsaFile());
    k.atLoad();
    open("Form39");
    const std::string loaded = message("Form39", "Label2");
    if (k.loadSays) {
      EXPECT_EQ(loaded.find(k.loadSays), 0u) << k.what << ": " << loaded;
    } else {
      EXPECT_EQ(loaded, "") << k.what;
    }
    k.beforeSave();
    const auto before = fs::symlink_status(q).type();
    aggiorna();
    const std::string saved = message("Form39", "Label2");
    EXPECT_EQ(saved.find(k.saveSays), 0u) << k.what << ": " << saved;
    // System error texts come in English by default, so these fragments would show that one had
    // been passed on to the user unchanged.
    for (const std::string& said : {loaded, saved})
      for (const char* english : {"Too many", "levels", "Not a directory", "directory", "symbolic"})
        EXPECT_EQ(said.find(english), std::string::npos) << k.what << ": " << said;
    EXPECT_EQ(fs::symlink_status(q).type(), before) << k.what;
    // A save that created the folders on its way could make the target of the dangling link. It
    // must not appear.
    EXPECT_FALSE(fs::exists(root / "nowhere")) << k.what;
    run->form("Form39").Unload();
  }
  // The diary names the link on its way as well.
  fs::remove_all(q);
  fs::create_symlink(root / "nowhere", q);
  run->showDirect("Form72");
  EXPECT_NE(message("Form72", "Label41").find("c:\\Quendri è un collegamento a una cartella che non c'è"),
            std::string::npos)
      << message("Form72", "Label41");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("non viene sovrascritto"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "nowhere"));
}

TEST_F(StockFiles, AFirstSaveThatFailsAfterMakingItsFolderSaysTheFolderIsLeft) {
  // No file and no folder: the first save makes c:\Quendri, then the write
  // fails part way.
  open("Form39");
  const ChildResult r = inChild([&] {
    limitFileSize();
    aggiorna();
    std::string said = message("Form39", "Label2") + "|";
    // In brief, for a window short of room, on a drive without the folder.
    fs::remove(root / "Quendri");
    Portfolio p;
    // Reading where no file exists still gives the record that saveValues needs: the path, the
    // fact that nothing was there, and the encoding for a new file.
    DataFile file = readPortfolio(run->driveC(), 2, p).file;
    return said + saveValues(run->driveC(), file, *portfolioLines(p.grid, p.names, file.encoding)).brief;
  });
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.said.substr(0, r.said.find('|')),
            "Salvataggio non riuscito su c:\\Quendri\\borsa.dat (il file supera la dimensione permessa): il file non "
            "è stato creato; resta la cartella c:\\Quendri, creata ora.");
  EXPECT_EQ(r.said.substr(r.said.find('|') + 1),
            "Salvataggio non riuscito (il file supera la dimensione permessa): resta solo la cartella c:\\Quendri.");
  EXPECT_TRUE(fs::is_directory(root / "Quendri"));
  EXPECT_EQ(entries("Quendri"), 0);
  // With the folder there, a failure changes nothing and says so.
  run->form("Form39").Unload();
  open("Form39");
  const ChildResult again = inChild([&] {
    limitFileSize();
    aggiorna();
    return message("Form39", "Label2");
  });
  ASSERT_TRUE(again.finished);
  EXPECT_NE(again.said.find("): nulla è cambiato."), std::string::npos) << again.said;
  EXPECT_EQ(entries("Quendri"), 0);
}

// ---- huge files ----

TEST_F(StockFiles, AHugeFileIsReadOnlyAsFarAsTheFormatNeeds) {
  // Twenty mebibytes of empty lines. Alone, it fails at the first value; after a whole portfolio,
  // it is surplus that the reader must not reach for.
  const std::string huge(20 << 20, '\n');
  put(kBorsa, huge);
  put(kFtse, huge);
  put("vantalia/personale2/personale2.dat", portfolio(4) + huge);
  const ChildResult r = inChild([&] {
    // ru_maxrss is the highest memory use so far, in kilobytes on Linux, and it never goes down.
    // The difference is thus what the three loads added to the peak, and a child keeps other
    // tests' use out of it.
    struct rusage before {}, after {};
    ::getrusage(RUSAGE_SELF, &before);
    open("Form39");
    std::string said = message("Form39", "Label2") + "|";
    run->showDirect("Form72");
    said += message("Form72", "Label41") + "|";
    run->form("Form39").Unload();
    open("Form39", 3);
    said += message("Form39", "Label2") + "|" + run->form("Form39").control("Text1", 29).text() + "|";
    ::getrusage(RUSAGE_SELF, &after);
    return said + std::to_string(after.ru_maxrss - before.ru_maxrss);
  }, 60);
  ASSERT_TRUE(r.finished);
  const std::string kb = r.said.substr(r.said.rfind('|') + 1);
  // The bound of 16384 kB lies below the 20480 kB of one huge file, so holding a whole file in
  // memory would show here.
  EXPECT_LT(std::stol(kb), 16 * 1024) << "kB more at the peak: " << r.said;
  EXPECT_NE(r.said.find("borsa.dat, valore n. 1 (\"\")"), std::string::npos) << r.said;
  EXPECT_NE(r.said.find("Ftse.dat, valore n. 1 (\"\")"), std::string::npos) << r.said;
  EXPECT_NE(r.said.find("||T30|"), std::string::npos) << r.said;  // what follows 1080 values is ignored
}

// ---- the FTSE diary's prices ----

TEST_F(StockFiles, SalvaStoresAnyWholePriceAndTheCorrectionGivesItBack) {
  put(kFtse, ftseFile(0));
  run->showDirect("Form72");
  // Right after the load, the boxes at their design "0".
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "1");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(9), " 0 ");

  struct Case {
    std::array<const char*, 4> prices;
    const char* refused;  // null: stored
  };
  // Prices are in the order open, high, low, close. A distance of 2147483647 is stored, as from
  // -2147483648 to -1 in the third case. One more is refused: from -2147483648 to 0 is 2147483648.
  // In the last case the price itself is out of range.
  const Case cases[] = {
      {{"-5", "-2", "-9", "-7"}, nullptr},
      {{"2147483647", "2147483647", "0", "2147483647"}, nullptr},
      {{"-2147483648", "-2147483648", "-2147483648", "-1"}, nullptr},
      {{"-2147483648", "0", "-2147483648", "-2147483648"}, "+ alto: troppo lontano dall'apertura"},
      {{"2147483647", "2147483647", "-1", "2147483647"}, "+ basso: troppo lontano dall'apertura"},
      {{"0", "0", "0", "2147483648"}, "chiusura: scrivi un prezzo intero da -2147483648 a 2147483647."},
  };
  // Starts at 1 for the day of zeros stored above. Three cases are stored, which gives the 4
  // expected at the end.
  int stored = 1;
  for (const Case& k : cases) {
    for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, k.prices[static_cast<std::size_t>(i)]);
    click("Form72", "Command1");
    if (k.refused) {
      EXPECT_NE(message("Form72", "Label41").find(k.refused), std::string::npos) << message("Form72", "Label41");
      EXPECT_EQ(c("Form72", "Label38").caption(), std::to_string(stored));
      continue;
    }
    ASSERT_EQ(message("Form72", "Label41"), "") << k.prices[0];
    ++stored;
    // The day comes back as typed, from the file just written.
    click("Form72", "Command8");
    click("Form72", "Command9");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c("Form72", "Text1", i).text(), k.prices[static_cast<std::size_t>(i)]);
    click("Form72", "Command2");  // the forecasts sum the extremes without overflow
    // Stores the correction just loaded and ends it, so that the next case's prices count as a new
    // day. The count does not move.
    click("Form72", "Command1");
  }
  EXPECT_EQ(c("Form72", "Label38").caption(), "4");
  run->form("Form72").Unload();
  run->showDirect("Form72");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "4");
}

// The reader's limits mirror those of the save. An unreadable diary must show 0 days and must also
// block the save, otherwise a new day 1 would replace a file that might still be repaired by hand.
TEST_F(StockFiles, ADiaryValueNoSaveCouldWriteMakesTheFileUnreadable) {
  struct Case {
    const char* what;
    std::string file;
    const char* says;
  };
  // Day 1 alone, with its open and its high minus open.
  const auto withDay = [](std::int64_t open, std::int64_t high) {
    // The return type is spelled out because the branches return different integer types, which a
    // lambda cannot deduce.
    return diary([=](int d, int f) -> long long {
      if (d > 1) return 0;
      return f == 10 ? open : f == 11 ? high : f == 14 ? 1 : 0;
    });
  };
  std::string comma = ftseFile(40);
  // Five bytes replace five, so the rest of the file keeps its place and the reported line number
  // stays that of the altered line.
  comma.replace(comma.find(" 1 \r\n") , 5, "1,2\r\n");
  // 2147483648 is one beyond the 32-bit maximum on its own. In the second case 2147483647 and 1
  // both fit, and only their sum, the high, does not; a check on single values would miss it.
  const Case cases[] = {
      {"an open that leaves 32 bits", withDay(2147483648LL, 0), "valore n. 10 (\"2147483648 \"): esce"},
      {"a high beyond 32 bits", withDay(2147483647, 1), "valore n. 11 (\"1 \"): sommato all'apertura dà un + alto"},
      {"two values in a line", comma, "riga n. 3 (\"1,2\"): una riga tiene un solo valore"},
  };
  for (const Case& k : cases) {
    put(kFtse, k.file);
    run->showDirect("Form72");
    EXPECT_NE(message("Form72", "Label41").find(k.says), std::string::npos) << k.what << ": "
                                                                             << message("Form72", "Label41");
    EXPECT_EQ(c("Form72", "Label38").caption(), "0") << k.what;
    for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
    click("Form72", "Command1");
    EXPECT_NE(message("Form72", "Label41").find("non viene sovrascritto"), std::string::npos) << k.what;
    EXPECT_TRUE(bytes(kFtse) == k.file) << k.what;
    run->form("Form72").Unload();
  }
}

// ---- names, line ends, byte-order mark ----

TEST_F(StockFiles, NamesKeepTheEncodingOfTheirFile) {
  // Written on Windows: code page 1252.
  put(kBorsa, portfolio(5, {"Societ\xE0", "Caf\xE8 \x80"}));
  open("Form39");
  EXPECT_EQ(c("Form39", "Text1", 0).text(), "Società");
  // StockNames counts from 1 while the Text1 boxes count from 0, so entry 2 is the box with index
  // 1.
  EXPECT_EQ(vars().StockNames[2], "Cafè €");
  type("Form39", "Text1", 2, "Città");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  const auto lines = forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat");
  EXPECT_EQ(lines->at(kCells), "Societ\xE0");
  EXPECT_EQ(lines->at(kCells + 1), "Caf\xE8 \x80");
  EXPECT_EQ(lines->at(kCells + 2), "Citt\xE0");
  // A character the code page has no place for is refused, naming it.
  const std::string saved = bytes(kBorsa);
  // Omega has no byte in code page 1252. Writing a substitute would lose the name without a word,
  // so the save is refused as a whole and the file stays as it was.
  type("Form39", "Text1", 3, "Ωmega");
  aggiorna();
  EXPECT_NE(message("Form39", "Label2").find("Titolo 4: il nome contiene \"Ω\""), std::string::npos)
      << message("Form39", "Label2");
  EXPECT_TRUE(bytes(kBorsa) == saved);
  run->form("Form39").Unload();

  // A file already in UTF-8 stays so, and takes any character.
  put(kBorsa, portfolio(5, {"Città"}));
  open("Form39");
  EXPECT_EQ(c("Form39", "Text1", 0).text(), "Città");
  type("Form39", "Text1", 1, "Ωmega");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat")->at(kCells), "Città");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat")->at(kCells + 1), "Ωmega");
  run->form("Form39").Unload();

  // A new file is written as the Windows files are.
  open("Form39", 4);
  type("Form39", "Text1", 0, "Città");
  aggiorna();
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\vantalia\\personale3\\personale3.dat")->at(kCells), "Citt\xE0");
}

TEST_F(StockFiles, ANameIsSavedOnlyIfTheNextLoadReadsItBack) {
  struct Case {
    const char* what;
    std::string file;  // the file at load
    std::string name;
    const char* refused;  // null: saved
  };
  // kMaxLine is counted in bytes of the line as written to the file, so the same name can fit in
  // one encoding and be too long in the other.
  const std::string longest(forms::kMaxLine, 'A');
  std::string accents;  // "à" is one byte in code page 1252, two in the box
  for (std::size_t i = 0; i < forms::kMaxLine / 2; ++i) accents += "à";
  constexpr const char* kTooLong = "Titolo 5: il nome è troppo lungo.";
  constexpr const char* kNotBack = "Titolo 5: il nome non si rileggerebbe dal file come è scritto.";
  // The third case is kMaxLine bytes in the code page but half as much again in the box, and must
  // be saved. The fourth is kMaxLine - 1 letters plus a two-byte "à", one byte too many. In the
  // last, the lone byte C3 before a line end is not valid UTF-8, so it reads back as it was meant.
  const Case cases[] = {
      {"the longest line", borsaFile(), longest, nullptr},
      {"one byte more", borsaFile(), longest + "A", kTooLong},
      {"the longest line in the code page", borsaFile(), std::string(forms::kMaxLine / 2, 'a') + accents, nullptr},
      {"one byte more in UTF-8", portfolio(5, {"Città"}), longest.substr(1) + "à", kTooLong},
      // Its code page bytes C3 A9 are UTF-8 for "é".
      {"code page bytes that read as UTF-8", borsaFile(), "Ã©", kNotBack},
      {"the same in a UTF-8 file", portfolio(5, {"Città"}), "Ã©", nullptr},
      {"code page bytes that are no UTF-8", borsaFile(), "Ã", nullptr},
  };
  for (const Case& k : cases) {
    put(kBorsa, k.file);
    open("Form39");
    ASSERT_EQ(message("Form39", "Label2"), "") << k.what;
    type("Form39", "Text1", 4, k.name);
    aggiorna();
    const std::string said = message("Form39", "Label2");
    run->form("Form39").Unload();
    if (k.refused) {
      EXPECT_EQ(said, k.refused) << k.what << ": " << said.substr(0, 200);
      EXPECT_TRUE(bytes(kBorsa) == k.file) << k.what;
      continue;
    }
    EXPECT_EQ(said, "") << k.what;
    open("Form39");
    EXPECT_EQ(message("Form39", "Label2"), "") << k.what << ": " << message("Form39", "Label2").substr(0, 200);
    EXPECT_TRUE(c("Form39", "Text1", 4).text() == k.name) << k.what;
    EXPECT_TRUE(vars().StockNames[5] == k.name) << k.what;
    // The last name still in its box shows that the long line was read as one and did not push the
    // following names out of place.
    EXPECT_EQ(c("Form39", "Text1", 29).text(), "T30") << k.what;
    run->form("Form39").Unload();
  }
}

// A doubled carriage return must count as part of the line end and not of the name; kept in the
// name, it would make the next save refuse it. The save then writes plain "\r\n".
TEST_F(StockFiles, CrCrLfLineEndsAndAByteOrderMarkReadAsTheFileMeantThem) {
  put(kBorsa, portfolio(6, {"Eni"}, "\r\r\n"));
  open("Form39");
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_EQ(c("Form39", "Text1", 0).text(), "Eni");
  aggiorna();
  EXPECT_EQ(message("Form39", "Label2"), "") << "refused as if the names held commas";
  // Every cell line is now five bytes, as " 6 \r\n", so the names begin at kCells * 5.
  EXPECT_EQ(bytes(kBorsa).substr(kCells * 5, 5), "Eni\r\n");
  run->form("Form39").Unload();

  // The three bytes of the mark stand right before the first value. Unless they are skipped, that
  // value is no number and the whole file is refused.
  put(kBorsa, "\xEF\xBB\xBF" + portfolio(6));
  open("Form39");
  EXPECT_EQ(message("Form39", "Label2"), "");
  EXPECT_EQ(vars().StockGrid[1], 6);
  put(kFtse, "\xEF\xBB\xBF" + ftseFile(3));
  run->showDirect("Form72");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "3");
}

}  // namespace
