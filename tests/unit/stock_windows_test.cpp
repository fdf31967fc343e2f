// The stock windows as a user drives them, on a drive C of their own: the
// grid's load and "Aggiorna", the correction, the rankings, the FTSE diary,
// and what each does with a file or a box it cannot use.
#include <gtest/gtest.h>

#include <string>

#include "stock_windows.h"

namespace {

using namespace markets::stock;
using stock_testing::StockWindows;
using stock_testing::borsaFile;
using stock_testing::ftseFile;
using stock_testing::kBorsa;
namespace fs = std::filesystem;

// ---- layout ----

TEST_F(StockWindows, RowsAndDaysLineUpAcrossTheGridAndTheCorrection) {
  // No data file is needed here, as positions, captions and tab order come from the window's
  // design.
  open("Form39");
  const forms::Form& g = run->form("Form39");
  struct Cell {
    int stock, day;
  };
  // The corners and one inner cell pin both steps of 240: stock 17, day 20 sits at left 1800 + 240
  // * 19 = 6360 and top 840 + 240 * 16 = 4680.
  for (const Cell k : {Cell{1, 1}, Cell{1, 35}, Cell{30, 1}, Cell{17, 20}}) {
    const forms::Control& cell = *g.find("Text2", cellOf(k.stock, k.day));
    EXPECT_EQ(cell.left(), 1800 + 240 * (k.day - 1));
    EXPECT_EQ(cell.top(), 840 + 240 * (k.stock - 1));
    // Names count from element 0 and today's boxes from 1, so the row of stock 17 joins Text1(16)
    // and Text3(17).
    EXPECT_EQ(g.find("Text1", k.stock - 1)->top(), cell.top());
    EXPECT_EQ(g.find("Text3", k.stock)->top(), cell.top());
  }
  // The legend runs from code 1 to 9; codes 5 and 6 swap their elements.
  const std::pair<int, int> legend[] = {{1, 0}, {4, 3}, {5, 5}, {6, 4}, {9, 8}};
  for (const auto& [code, index] : legend) {
    const forms::Control& l = *g.find("Label1", index);
    EXPECT_EQ(l.left(), 120 + 1200 * (code - 1)) << code;
    EXPECT_EQ(l.backColor(), *changeCodeColour(code)) << code;
    // Code 5 alone has grey lettering; the other codes checked here have white.
    EXPECT_EQ(l.foreColor(), code == 5 ? 0x00808080u : 0x00FFFFFFu) << code;
  }
  // Today's boxes follow one another in the tab order, stock 1 to 30.
  for (int st = 1; st < kStocks; ++st)
    EXPECT_EQ(g.find("Text3", st + 1)->tabIndex(), g.find("Text3", st)->tabIndex() + 1) << st;
  // The captions confirm the swap: element 5 tells the user to type 5, element 4 to type 6.
  EXPECT_EQ(g.find("Label1", 5)->caption(), " 0 digita 5");
  EXPECT_EQ(g.find("Label1", 4)->caption(), "oltre +0 digita 6");

  click("Form39", "Command5");
  const forms::Form& k = run->form("Form41");
  const forms::Control& cell = *k.find("Text2", cellOf(30, 35));
  // The correction has its own origin, 2160 by 240, but the same step, so the last cell lies at
  // 10320 by 7200.
  EXPECT_EQ(cell.left(), 2160 + 240 * 34);
  EXPECT_EQ(cell.top(), 240 + 240 * 29);
  EXPECT_EQ(k.find("Text1", 29)->top(), cell.top());
}

// ---- the grid ----

TEST_F(StockWindows, TheGridShowsTheFileOfTheModeInColours) {
  // Put before the open, since the grid is filled from the file during the load.
  put(kBorsa, borsaFile());
  forms::Form& g = open("Form39");
  EXPECT_EQ(g.caption(), "BORSA Valori");
  EXPECT_EQ(message("Form39", "Label2"), "");
  // The value is kept as read even though it is no code; only its colour is missing.
  EXPECT_EQ(vars().StockGrid[static_cast<std::size_t>(cellOf(2, 1))], -3);
  // StockNames counts from 1 and Text1 from 0, so T30 is at 30 in the one and at 29 in the other.
  EXPECT_EQ(vars().StockNames[30], "T30");
  EXPECT_EQ(c("Form39", "Text1", 29).text(), "T30");
  EXPECT_EQ(c("Form39", "Text3", 17).text(), "0");
  // Stock 1 day 1 holds (1 + 1) % 10 = 2.
  EXPECT_EQ(c("Form39", "Text2", cellOf(1, 1)).backColor(), *changeCodeColour(2));
  EXPECT_EQ(c("Form39", "Text2", cellOf(1, 35)).backColor(), 0x00000000u);  // 12 has no colour
  EXPECT_EQ(c("Form39", "Text2", cellOf(2, 1)).backColor(), 0x00000000u);   // nor has -3
}

// The press moves each row one day to the left, drops the oldest day, stores today's box as day
// 35, recolours, sets the boxes to 0 and writes the file. The four boxes tried cover a coloured
// code, one with no colour, a rounded decimal and an untouched 0.
TEST_F(StockWindows, AggiornaShiftsRecoloursResetsTodayAndSaves) {
  put(kBorsa, borsaFile());
  open("Form39");
  type("Form39", "Text3", 1, "7");
  type("Form39", "Text3", 2, "12");
  type("Form39", "Text3", 3, " 3,5 ");  // the Italian reading: 4
  type("Form39", "Text1", 0, "Nuovo nome");
  // Taken before the press: the cell shows the colour of (2 + 35) % 10 = 7, which the 12 must
  // leave in place.
  const forms::Colour before = c("Form39", "Text2", cellOf(2, 35)).backColor();
  click("Form39", "Command3");

  EXPECT_EQ(message("Form39", "Label2"), "");
  const auto& grid = vars().StockGrid;
  // The 12 that the file had at day 35 has moved one day back.
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(1, 34))], 12);
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(1, 35))], 7);
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(2, 35))], 12);
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(3, 35))], 4);
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(4, 35))], 0);
  // The -3 of day 1 has dropped out and the 4 of day 2 has taken its place.
  EXPECT_EQ(grid[static_cast<std::size_t>(cellOf(2, 1))], (2 + 2) % 10);
  EXPECT_EQ(c("Form39", "Text2", cellOf(1, 35)).backColor(), *changeCodeColour(7));
  // Day 34 now holds the 12, which has no colour: the cell keeps its old code's.
  EXPECT_EQ(c("Form39", "Text2", cellOf(1, 34)).backColor(), *changeCodeColour((1 + 34) % 10));
  // A code with no colour leaves the cell as it was.
  EXPECT_EQ(c("Form39", "Text2", cellOf(2, 35)).backColor(), before);
  // Unlike 12, code 0 does have a colour, black. This cell showed (4 + 35) % 10 = 9 before, so
  // black proves that it was repainted.
  EXPECT_EQ(c("Form39", "Text2", cellOf(4, 35)).backColor(), 0x00000000u);
  for (int s : {1, 2, 3, 30}) EXPECT_EQ(c("Form39", "Text3", s).text(), "0");

  forms::DriveC drive(root);
  const auto lines = drive.readLines("c:\\Quendri\\borsa.dat");
  ASSERT_TRUE(lines);
  // 30 stocks by 35 days make 1050 codes, followed by the 30 names.
  ASSERT_EQ(lines->size(), 1080u);
  // Lines count from 0: index 34 is stock 1 day 35, index 69 is stock 2 day 35, and index 1050 is
  // the first name.
  EXPECT_EQ((*lines)[34], " 7 ");
  EXPECT_EQ((*lines)[69], " 12 ");
  EXPECT_EQ((*lines)[1050], "Nuovo nome");
  // The names reach StockNames only at the next load.
  EXPECT_EQ(vars().StockNames[1], "T1");
}

// One bad entry must stop the whole press. The cases share one open window, so each puts its own
// box right before the next begins; otherwise a later press would be refused for an earlier box.
TEST_F(StockWindows, AggiornaRefusesABadBoxOrNameAndChangesNothing) {
  put(kBorsa, borsaFile());
  open("Form39");
  // A copy, to compare the whole grid after each refused press.
  const auto grid = vars().StockGrid;
  struct Case {
    int box;  // Text3 element, or -1 for a name
    const char* text;
    const char* says;
  };
  // A code box may fail as text, as empty or as beyond 16 bits. A name fails on a comma, a leading
  // space or quotes, and element 2 is reported as Titolo 3.
  const Case cases[] = {
      {5, "x", "Titolo 5, codice di oggi: scrivi un numero intero."}, {6, "", "Titolo 6"},
      {7, "40000", "Titolo 7, codice di oggi: scrivi un numero da -32768 a 32767."}, {-1, "A,B", "Titolo 3: il nome"},
      {-1, " spazio", "Titolo 3: il nome"}, {-1, "\"X\"", "Titolo 3: il nome"},
  };
  for (const Case& k : cases) {
    if (k.box > 0) type("Form39", "Text3", k.box, k.text);
    else type("Form39", "Text1", 2, k.text);
    click("Form39", "Command3");
    const std::string said = message("Form39", "Label2");
    EXPECT_NE(said.find(k.says), std::string::npos) << k.text << ": " << said;
    EXPECT_EQ(vars().StockGrid, grid) << k.text;
    EXPECT_EQ(bytes(kBorsa), borsaFile()) << k.text;
    if (k.box > 0) {
      // The refused text stays in its box for the user to correct.
      EXPECT_EQ(c("Form39", "Text3", k.box).text(), k.text);
      type("Form39", "Text3", k.box, "0");
    } else {
      type("Form39", "Text1", 2, "T3");
    }
  }
  // Put right, the press goes through and the message goes.
  click("Form39", "Command3");
  EXPECT_EQ(message("Form39", "Label2"), "");
  // Even with all of today's boxes at 0 the press shifts the days, so the file must differ.
  EXPECT_NE(bytes(kBorsa), borsaFile());
}

TEST_F(StockWindows, AFileThatCannotBeReadGivesAnEmptyGridAndIsNeverOverwritten) {
  // 500 bytes hold 99 whole lines and break off inside the 100th, far short of the 1080 the file
  // needs.
  const std::string shortFile = borsaFile().substr(0, 500);
  put(kBorsa, shortFile);
  open("Form39");
  EXPECT_NE(message("Form39", "Label2").find("c:\\Quendri\\borsa.dat"), std::string::npos);
  // Nothing of the 99 codes that could be read is kept: the grid is either the whole file or all
  // zeros.
  for (int cell = 1; cell <= kCells; ++cell) ASSERT_EQ(vars().StockGrid[static_cast<std::size_t>(cell)], 0);
  EXPECT_EQ(c("Form39", "Text1", 0).text(), "");
  EXPECT_EQ(c("Form39", "Text2", 1).backColor(), 0x00000000u);
  // A save here would replace the user's damaged file with an empty grid, so the press is refused
  // and the bytes stay.
  click("Form39", "Command3");
  EXPECT_NE(message("Form39", "Label2").find("non viene sovrascritto"), std::string::npos);
  EXPECT_EQ(bytes(kBorsa), shortFile);
  // The correction has nothing to show: "Fatto" goes back without writing.
  click("Form39", "Command5");
  ASSERT_TRUE(run->form("Form41").isVisible());
  click("Form41", "Command2");
  EXPECT_TRUE(run->form("Form39").isVisible());
  // The correction has unloaded on its way back to the grid, even though it wrote nothing.
  EXPECT_FALSE(run->form("Form41").isLoaded());
  EXPECT_EQ(bytes(kBorsa), shortFile);
}

// The grid's notice covers nothing of the design, the legend of the codes to
// type above all: the window grows by a band for it below its buttons while
// it shows, and is its design's size again once it goes.
TEST_F(StockWindows, TheGridsNoticeCoversNoControlOfTheWindow) {
  struct Case {
    const char* what;
    const char* file;  // nullptr: no file yet
    const char* today;  // typed into stock 1's box before "Aggiorna"; nullptr: no press
  };
  // Named strings, because the cases keep pointers into them and need them alive until the loop
  // ends.
  const std::string shortFile = borsaFile().substr(0, 500), fullFile = borsaFile();
  const Case cases[] = {
      {"first use", nullptr, nullptr},
      {"a file that cannot be read", shortFile.c_str(), nullptr},
      {"a refused code", fullFile.c_str(), "sei"},
  };
  for (const Case& k : cases) {
    // Each case starts with no folder, so the file of the case before cannot answer for this one.
    fs::remove_all(root / "Quendri");
    if (k.file) put(kBorsa, k.file);
    forms::Form& g = open("Form39");
    if (k.today) {
      type("Form39", "Text3", 1, k.today);
      click("Form39", "Command3");
    }
    const forms::Control& notice = g.control("Label2");
    ASSERT_TRUE(notice.visible()) << k.what;
    const forms::Rect n = notice.absoluteRect();
    // The notice must also lie inside the client area: one pushed below the edge would cover
    // nothing but could not be read.
    EXPECT_LE(n.left + n.width, g.clientWidth()) << k.what;
    EXPECT_LE(n.top + n.height, g.clientHeight()) << k.what;
    for (const auto& other : g.controls()) {
      if (other.get() == &notice) continue;
      const forms::Rect o = other->absoluteRect();
      // Two rectangles are apart when one lies wholly to a side of the other; sharing an edge
      // counts as apart.
      const bool apart = o.left >= n.left + n.width || o.left + o.width <= n.left || o.top >= n.top + n.height ||
                         o.top + o.height <= n.top;
      EXPECT_TRUE(apart) << k.what << ": the notice covers " << other->name() << "(" << other->index().value_or(-1)
                         << ")";
    }
    // A click on the notice dismisses it, and the client height returns to 8730.
    click("Form39", "Label2");
    EXPECT_FALSE(notice.visible()) << k.what;
    EXPECT_EQ(g.clientHeight(), 8730) << k.what;
    // Unloaded so that the next case's open loads the window again and reads that case's file.
    g.Unload();
  }
}

// Mode 3 has a file two folders deep, neither of which exists, so the first save has to create
// both.
TEST_F(StockWindows, AMissingFileAndFolderAreCreatedByTheFirstSave) {
  forms::Form& g = open("Form39", 3);
  EXPECT_EQ(g.caption(), "Personale 2");
  EXPECT_NE(message("Form39", "Label2").find("non c'è"), std::string::npos);
  EXPECT_FALSE(fs::exists(root / "vantalia"));  // never at load
  type("Form39", "Text3", 1, "9");
  click("Form39", "Command3");
  EXPECT_EQ(message("Form39", "Label2"), "");
  const std::string saved = bytes("vantalia/personale2/personale2.dat");
  // Each code line takes 5 bytes here, so day 35 of stock 1 starts at byte 34 * 5 = 170.
  EXPECT_EQ(saved.substr(34 * 5, 5), " 9 \r\n");
  // The 30 names are empty and leave only their line ends, 2 bytes each: 5250 + 60 = 5310 bytes.
  EXPECT_EQ(saved.size(), 1050 * 5 + 30 * 2u);
}

TEST_F(StockWindows, AFailedSaveSaysSoAndChangesNothing) {
  // A plain file by the folder's name keeps the folder from being created, which makes the save
  // fail even for root.
  put("Quendri", "a file where the folder should be");
  open("Form39");
  type("Form39", "Text3", 1, "9");
  click("Form39", "Command3");
  EXPECT_NE(message("Form39", "Label2").find("c:\\Quendri"), std::string::npos) << message("Form39", "Label2");
  // Still 0: the grid in memory does not take the 9 when the write fails.
  EXPECT_EQ(vars().StockGrid[static_cast<std::size_t>(cellOf(1, 35))], 0);
  // The typed code stays too, so the press can be repeated without typing it again.
  EXPECT_EQ(c("Form39", "Text3", 1).text(), "9");
}

// The folder taken away after the load, a file in its place: the write fails.
TEST_F(StockWindows, AFattoOrSalvaThatCannotWriteSaysSoAndChangesNothing) {
  put(kBorsa, borsaFile());
  open("Form41");
  type("Form41", "Text2", cellOf(1, 1), "9");
  // Compared after the failed "Fatto": the 9 typed over stock 1 day 1, which holds 2, must not
  // have reached the shared grid.
  const auto grid = vars().StockGrid;
  fs::remove_all(root / "Quendri");
  put("Quendri", "not a folder");
  click("Form41", "Command2");
  EXPECT_NE(message("Form41", "Label1").find("c:\\Quendri"), std::string::npos) << message("Form41", "Label1");
  // The correction stays open with its boxes, and the grid is not opened over a save that did not
  // happen.
  EXPECT_TRUE(run->form("Form41").isVisible());
  EXPECT_FALSE(run->form("Form39").isLoaded());
  EXPECT_EQ(vars().StockGrid, grid);
  EXPECT_EQ(c("Form41", "Text2", cellOf(1, 1)).text(), "9");

  // The second half does the same to the diary: a folder that reads at the load, then a file in
  // its place before SALVA.
  fs::remove_all(root / "Quendri");
  put("Quendri/Ftse.dat", ftseFile(2));
  run->showDirect("Form72");
  click("Form72", "Label1");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  fs::remove_all(root / "Quendri");
  put("Quendri", "not a folder");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("c:\\Quendri"), std::string::npos) << message("Form72", "Label41");
  // The count, the typed prices and the chosen button all stay as before the press; a stored day
  // would have made the count 3 and cleared the boxes.
  EXPECT_EQ(c("Form72", "Label38").caption(), "2");
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "20000");
  EXPECT_EQ(c("Form72", "Label1").backColor(), 0x0000C000u);
}

TEST_F(StockWindows, IstruzioniOpensTheWindowOfTheMode) {
  // Mode 1 has a window of its own, modes 2, 3, 5 and 6 share one, and 0 and 9 open none.
  const std::pair<std::int16_t, const char*> cases[] = {
      {1, "Form42"}, {2, "Form44"}, {3, "Form44"}, {5, "Form44"}, {6, "Form44"}, {0, nullptr}, {9, nullptr}};
  for (const auto& [mode, window] : cases) {
    // Unloaded first, so that a window left visible by the mode before cannot pass for one opened
    // now.
    for (const char* w : {"Form42", "Form44"}) run->form(w).Unload();
    open("Form39", mode);
    click("Form39", "Command7");
    for (const char* w : {"Form42", "Form44"})
      EXPECT_EQ(run->form(w).isVisible(), window && std::string(window) == w) << mode << " " << w;
    EXPECT_TRUE(run->form("Form39").isVisible());
    // The next open must load the grid again under its new mode.
    run->form("Form39").Unload();
  }
  // Mode 6 keeps the design caption and uses the default file.
  put("vantalia/mib30/mib30.dat", borsaFile());
  // The design caption differs from that of mode 2 only in its capitals, "BORSA VALORI" against
  // "BORSA Valori".
  EXPECT_EQ(open("Form39", 6).caption(), "BORSA VALORI");
  EXPECT_EQ(vars().StockNames[1], "T1");
}

// ---- the correction ----

TEST_F(StockWindows, TheCorrectionSavesEveryBoxAndReopensTheGrid) {
  put(kBorsa, borsaFile());
  open("Form39");
  type("Form39", "Text1", 0, "lost");  // not saved: "Correzione" unloads the grid
  click("Form39", "Command5");
  // The form object outlives its unload, so this reference can still be asked isLoaded() after
  // "Fatto".
  forms::Form& k = run->form("Form41");
  ASSERT_TRUE(k.isVisible());
  EXPECT_FALSE(run->form("Form39").isLoaded());
  EXPECT_EQ(k.caption(), "Correzione ");
  // The correction shows the numbers themselves on white, so codes with no colour, -3 and 12, can
  // be seen and changed here.
  EXPECT_EQ(c("Form41", "Text2", cellOf(2, 1)).text(), "-3");
  EXPECT_EQ(c("Form41", "Text2", cellOf(1, 35)).text(), "12");
  EXPECT_EQ(c("Form41", "Text2", cellOf(1, 1)).backColor(), 0x00FFFFFFu);
  EXPECT_EQ(c("Form41", "Text1", 0).text(), "T1");

  type("Form41", "Text2", cellOf(3, 35), "9");
  type("Form41", "Text2", cellOf(3, 34), "12");
  type("Form41", "Text1", 1, "Corretto");
  click("Form41", "Command2");
  EXPECT_FALSE(k.isLoaded());
  ASSERT_TRUE(run->form("Form39").isVisible());
  EXPECT_EQ(c("Form39", "Text2", cellOf(3, 35)).backColor(), *changeCodeColour(9));
  // Black, not an older colour: the grid was loaded afresh, so the cell had no earlier code to
  // keep. "Aggiorna" repaints in place and leaves the old colour.
  EXPECT_EQ(c("Form39", "Text2", cellOf(3, 34)).backColor(), 0x00000000u);
  EXPECT_EQ(c("Form39", "Text1", 1).text(), "Corretto");
  // The name is in StockNames at once, because the reopened grid has loaded the file just saved.
  EXPECT_EQ(vars().StockNames[2], "Corretto");
  EXPECT_EQ(vars().StockNames[1], "T1");
  const auto lines = forms::DriveC(root).readLines("c:\\Quendri\\borsa.dat");
  ASSERT_TRUE(lines);
  EXPECT_EQ((*lines)[cellOf(3, 35) - 1], " 9 ");
  EXPECT_EQ((*lines)[cellOf(3, 34) - 1], " 12 ");
}

// Covers text that is no number, a number beyond 16 bits, and leaving by the close box with the
// bad entry still there.
TEST_F(StockWindows, TheCorrectionRefusesABadBoxNamingStockAndDayAndItsCloseBoxSavesNothing) {
  put(kBorsa, borsaFile());
  open("Form41");
  type("Form41", "Text2", cellOf(2, 3), "abc");
  click("Form41", "Command2");
  EXPECT_NE(message("Form41", "Label1").find("Titolo 2, giorno 3"), std::string::npos);
  EXPECT_TRUE(run->form("Form41").isVisible());
  EXPECT_EQ(bytes(kBorsa), borsaFile());
  // Puts the first box right; otherwise the next refusal would name stock 2 again and not stock 4.
  type("Form41", "Text2", cellOf(2, 3), "1");
  type("Form41", "Text2", cellOf(4, 5), "-32769");
  click("Form41", "Command2");
  EXPECT_NE(message("Form41", "Label1").find("Titolo 4, giorno 5: scrivi un numero da -32768 a 32767."),
            std::string::npos)
      << message("Form41", "Label1");
  EXPECT_EQ(bytes(kBorsa), borsaFile());
  // The close box leaves without the checks and the save of "Fatto", so the -32769 still in its
  // box neither blocks it nor reaches the file.
  run->closeBox(run->form("Form41"));
  EXPECT_FALSE(run->form("Form41").isLoaded());
  EXPECT_EQ(bytes(kBorsa), borsaFile());
}

// ---- the rankings ----

TEST_F(StockWindows, RankingsListTheStocksFromTheGridAndRefuseADayBoxSayingWhatItKeeps) {
  put(kBorsa, borsaFile());
  open("Form39");
  click("Form39", "Command4");
  ASSERT_TRUE(run->form("Form40").isVisible());
  EXPECT_TRUE(run->form("Form39").isVisible());
  // A first day of 35 and a last day of 50, which counts as 35, leave one day to rank.
  type("Form40", "Text2", 0, "35");
  type("Form40", "Text2", 1, "50");
  click("Form40", "Command1");  // day 35 alone: stock 1 holds 12, then (s + 35) % 10
  // Text1 holds the names in elements 1 to 30 and their scores in 31 to 60, so row 1 is elements 1
  // and 31.
  EXPECT_EQ(c("Form40", "Text1", 1).text(), "T1");
  EXPECT_EQ(c("Form40", "Text1", 31).text(), "12");
  // Stocks 4, 14 and 24 all hold 9 on day 35, (4 + 35) % 10, and the tie goes to the lower number.
  EXPECT_EQ(c("Form40", "Text1", 2).text(), "T4");
  EXPECT_EQ(c("Form40", "Text1", 32).text(), "9");
  EXPECT_EQ(c("Form40", "Text1", 3).text(), "T14");
  // The box keeps the 50 as typed; only the ranking cuts it to 35.
  EXPECT_EQ(c("Form40", "Text2", 1).text(), "50");

  // A refusal says what the box keeps: a first day from 1 up (past the last
  // day it ranks over no day), a last day of any 16-bit value.
  struct Refused {
    int box;
    const char* text;
    const char* said;
  };
  const Refused refused[] = {
      {0, "", "dal n.: scrivi un numero intero da 1 a 32767."},
      {0, "0", "dal n.: scrivi un numero intero da 1 a 32767."},
      {0, "-2", "dal n.: scrivi un numero intero da 1 a 32767."},
      {0, "abc", "dal n.: scrivi un numero intero da 1 a 32767."},
      {0, "32768", "dal n.: scrivi un numero intero da 1 a 32767."},
      {1, "abc", "al n.: scrivi un numero intero."},
      {1, "-32769", "al n.: scrivi un numero da -32768 a 32767."},
  };
  for (const Refused& r : refused) {
    // The other box gets a good value, so the message can only come from the box under test.
    type("Form40", "Text2", 0, r.box == 0 ? r.text : "35");
    type("Form40", "Text2", 1, r.box == 1 ? r.text : "50");
    // Command3 ranks by another statistic than the sum on screen, so the 12 still in row 1 shows
    // that the refused press ranked nothing.
    click("Form40", "Command3");
    EXPECT_EQ(message("Form40", "Label11"), r.said) << r.text;
    EXPECT_EQ(c("Form40", "Text1", 1).text(), "T1") << r.text;
    EXPECT_EQ(c("Form40", "Text1", 31).text(), "12") << r.text;
  }
  for (const char* kept : {"36", "32767"}) {  // no day: every stock 0, in stock order
    type("Form40", "Text2", 0, kept);
    // The lowest 16-bit value is accepted as a last day. It lies before any first day, so the span
    // is empty and the scores are 0.
    type("Form40", "Text2", 1, "-32768");
    click("Form40", "Command1");
    EXPECT_EQ(message("Form40", "Label11"), "") << kept;
    EXPECT_EQ(c("Form40", "Text1", 1).text(), "T1") << kept;
    EXPECT_EQ(c("Form40", "Text1", 31).text(), "0") << kept;
    EXPECT_EQ(c("Form40", "Text1", 2).text(), "T2") << kept;
  }

  // The picker: "valore scelto" ranks nothing, a label ranks by its code.
  type("Form40", "Text2", 0, "1");
  type("Form40", "Text2", 1, "35");
  click("Form40", "Command2");
  EXPECT_TRUE(c("Form40", "Frame2").visible());
  EXPECT_EQ(c("Form40", "Text1", 1).text(), "T1");
  click("Form40", "Label6");  // code 5
  EXPECT_EQ(message("Form40", "Label11"), "");
  EXPECT_TRUE(c("Form40", "Frame2").visible());
  // Stock 1 holds (1 + d) % 10, which is 5 on days 4, 14, 24 and 34: four days. No stock has more,
  // and the tie puts stock 1 first.
  EXPECT_EQ(c("Form40", "Text1", 31).text(), "4");
  // Command10 ranks as well as hiding the picker; only the hiding is checked here.
  click("Form40", "Command10");
  EXPECT_FALSE(c("Form40", "Frame2").visible());
  click("Form40", "Command9");
  EXPECT_FALSE(run->form("Form40").isLoaded());
  EXPECT_TRUE(run->form("Form39").isVisible());
}

TEST_F(StockWindows, EachRankingButtonRanksByItsOwnStatistic) {
  // Stock 1 over days 1..10, every other code 0: each statistic differs.
  const int codes[10] = {9, 7, 6, 2, 8, 5, 0, 6, 6, 4};
  std::string file;
  // Cells 1 to 10 are days 1 to 10 of stock 1; all others get 0.
  for (int cell = 1; cell <= kCells; ++cell) file += " " + std::to_string(cell <= 10 ? codes[cell - 1] : 0) + " \r\n";
  for (int s = 1; s <= kStocks; ++s) file += "T" + std::to_string(s) + "\r\n";
  put(kBorsa, file);
  open("Form39");
  click("Form39", "Command4");
  // Only the last day is typed; the first-day box stays as the window opened it.
  type("Form40", "Text2", 1, "10");
  // No two command buttons share a score, so a button wired to another's statistic fails. Label5
  // counts code 6, found on three days, and Label10 a code with no day at all.
  const std::pair<const char*, const char*> cases[] = {
      {"Command1", "53"}, {"Command3", "6"}, {"Command4", "2"},  {"Command5", "4"}, {"Command6", "3"},
      {"Command7", "1"},  {"Command10", "5"}, {"Label5", "3"},   {"Label2", "1"},   {"Label10", "0"},
  };
  for (const auto& [control, score] : cases) {
    // The picker's labels are reached once "valore scelto" shows them.
    if (control[0] == 'L') click("Form40", "Command2");
    click("Form40", control);
    EXPECT_EQ(c("Form40", "Text1", 31).text(), score) << control;
    // Ties keep the stock order: with no score of its own stock 1 comes first.
    EXPECT_EQ(c("Form40", "Text1", 1).text(), "T1") << control;
    EXPECT_EQ(c("Form40", "Text1", 2).text(), "T2") << control;
    // Row 2 scores 0 throughout, as the other stocks hold nothing but zeros.
    EXPECT_EQ(c("Form40", "Text1", 32).text(), "0") << control;
    EXPECT_EQ(c("Form40", "Text1", 30).text(), "T30") << control;
  }
  // The span: days 1 to 3 only.
  type("Form40", "Text2", 1, "3");
  click("Form40", "Command1");
  // 9 + 7 + 6 = 22.
  EXPECT_EQ(c("Form40", "Text1", 31).text(), "22");
}

// ---- the FTSE diary ----

TEST_F(StockWindows, TheDiaryStoresADayRewritesTheFileAndForecastsFromIt) {
  // A full-size file of zeros: it reads well and holds no stored day, which is different from a
  // missing file.
  put("Quendri/Ftse.dat", ftseFile(0));
  run->showDirect("Form73");
  click("Form73", "Command2");
  forms::Form& f = run->form("Form72");
  ASSERT_TRUE(f.isVisible());
  EXPECT_FALSE(run->form("Form73").isVisible());
  // The opening window is hidden, not unloaded.
  EXPECT_TRUE(run->form("Form73").isLoaded());
  EXPECT_EQ(c("Form72", "Label38").caption(), "0");

  click("Form72", "Label1");        // slot 1 "oltre +50": code 4
  click("Form72", "Label2");        // slot 1 "fino +50": code 3
  click("Form72", "Label36");       // slot 9 "oltre -50": code 1
  // A slot keeps one choice: taking code 3 releases the button of code 4 pressed before it.
  EXPECT_EQ(c("Form72", "Label1").backColor(), forms::sys::ButtonFace);
  EXPECT_EQ(c("Form72", "Label2").backColor(), 0x0000C000u);
  // An outer choice also lights the inner button on its side, so code 1 colours Label35 together
  // with Label36. An inner one, such as code 3, lights itself alone.
  EXPECT_EQ(c("Form72", "Label35").backColor(), 0x000000FFu);
  EXPECT_EQ(c("Form72", "Label36").backColor(), 0x000000FFu);
  // CurrentFtseDay is indexed by slot, from 1, and holds the code of the button in force.
  EXPECT_EQ(vars().CurrentFtseDay[1], 3);
  EXPECT_EQ(vars().CurrentFtseDay[9], 1);

  // Forecasts with no stored day say so.
  click("Form72", "Command2");
  EXPECT_NE(message("Form72", "Label41").find("Nessun giorno"), std::string::npos);

  // Typed with the Italian thousands point and stored as 34000.
  type("Form72", "Text1", 0, "34.000");
  type("Form72", "Text1", 1, "34500");
  type("Form72", "Text1", 2, "33800");
  type("Form72", "Text1", 3, "33900");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_EQ(c("Form72", "Label38").caption(), "1");
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "");
  EXPECT_EQ(c("Form72", "Label2").backColor(), forms::sys::ButtonFace);
  EXPECT_EQ(vars().CurrentFtseDay[1], 3);  // SALVA keeps the codes
  const auto lines = forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat");
  ASSERT_TRUE(lines);
  // 5000 positions of 14 values: the whole table is written, however few days it holds.
  ASSERT_EQ(lines->size(), 70000u);
  EXPECT_EQ((*lines)[0], " 3 ");
  // Only the opening price is stored as typed. The rest are distances: 34500 - 34000 = 500, 34000
  // - 33800 = 200 down to the low, and 33900 - 34000 = -100 for the close. The 14th value is the
  // day's number.
  EXPECT_EQ((*lines)[9], " 34000 ");
  EXPECT_EQ((*lines)[10], " 500 ");
  EXPECT_EQ((*lines)[11], " 200 ");
  EXPECT_EQ((*lines)[12], "-100 ");
  EXPECT_EQ((*lines)[13], " 1 ");
  EXPECT_EQ((*lines)[14], " 0 ");

  // Right after SALVA the day just stored matches on all nine slots.
  click("Form72", "Command4");
  EXPECT_EQ(c("Form72", "Label40", 5).width(), 2052);
  EXPECT_EQ(c("Form72", "Label40", 5).caption(), "100");
  EXPECT_EQ(c("Form72", "Label39", 5).caption(), "1");
  EXPECT_EQ(c("Form72", "Label39", 0).caption(), "500");
  EXPECT_EQ(c("Form72", "Label39", 4).caption(), "-100");
  EXPECT_TRUE(c("Form72", "Shape4").visible());
  EXPECT_FALSE(c("Form72", "Shape2").visible());

  // Correct day 1: its prices come back as typed; SALVA rewrites position 1.
  click("Form72", "Command8");
  EXPECT_TRUE(c("Form72", "Command9").visible());
  // The correction proposes the last stored day.
  EXPECT_EQ(c("Form72", "Text2").text(), "1");
  click("Form72", "Command9");
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "34000");
  // Rebuilt from the stored distances: 34000 + 500, 34000 - 200 and 34000 - 100.
  EXPECT_EQ(c("Form72", "Text1", 1).text(), "34500");
  EXPECT_EQ(c("Form72", "Text1", 2).text(), "33800");
  EXPECT_EQ(c("Form72", "Text1", 3).text(), "33900");
  EXPECT_EQ(c("Form72", "Label2").backColor(), 0x0000C000u);
  click("Form72", "Command10");
  EXPECT_TRUE(run->form("Form77").isVisible());
  type("Form72", "Text1", 3, "35000");
  click("Form72", "Command1");
  EXPECT_EQ(c("Form72", "Label38").caption(), "1");
  EXPECT_FALSE(c("Form72", "Command9").visible());
  const auto after = forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat");
  // The new close gives 35000 - 34000 = 1000 in the 13th value of position 1.
  EXPECT_EQ((*after)[12], " 1000 ");
  // The day number of position 2 is still 0, so the correction has not added a day.
  EXPECT_EQ((*after)[14 + 13], " 0 ");

  // The next SALVA appends at position 2.
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  // The correction ended with the SALVA before, so this one counts up and writes a new day.
  click("Form72", "Command1");
  EXPECT_EQ(c("Form72", "Label38").caption(), "2");
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(14 + 13), " 2 ");
}

TEST_F(StockWindows, TheDiaryRefusesWhatItCannotStoreAndChangesNothing) {
  put("Quendri/Ftse.dat", ftseFile(2));
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "2");
  struct Case {
    const char* what;
    std::array<const char*, 4> prices;
    const char* correction;  // a day to correct first, or null
    const char* says;
  };
  // The prices are opening, high, low and close. The fourth case holds only valid 32-bit prices,
  // but the high lies 1 + 2147483648 above the open, and that distance no longer fits.
  const Case cases[] = {
      {"empty price", {"1", "", "1", "1"}, nullptr, "+ alto: scrivi il prezzo"},
      {"not a number", {"1", "1", "x", "1"}, nullptr, "+ basso"},
      {"price beyond 32 bits", {"1", "1", "1", "2147483648"}, nullptr, "chiusura: scrivi un prezzo intero da"},
      {"high too far from the open", {"-2147483648", "1", "1", "1"}, nullptr, "+ alto: troppo lontano"},
      {"day beyond the count", {"1", "1", "1", "1"}, "3", "da 1 a 2"},
      {"day zero", {"1", "1", "1", "1"}, "0", "da 1 a 2"},
  };
  for (const Case& k : cases) {
    if (k.correction) {
      click("Form72", "Command8");
      // Comes before the prices are typed, since loading a day fills the four boxes.
      click("Form72", "Command9");  // day 2 on screen
      // The day is changed after day 2 was loaded, so SALVA itself must check it against the count
      // of 2.
      run->typeText(c("Form72", "Text2"), k.correction);
    }
    // All four boxes are typed each time, as a refusal leaves the bad price of the case before on
    // screen.
    for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, k.prices[static_cast<std::size_t>(i)]);
    click("Form72", "Command1");
    EXPECT_NE(message("Form72", "Label41").find(k.says), std::string::npos) << k.what << ": "
                                                                             << message("Form72", "Label41");
    EXPECT_EQ(bytes("Quendri/Ftse.dat"), ftseFile(2)) << k.what;
    EXPECT_EQ(c("Form72", "Label38").caption(), "2") << k.what;
  }
}

TEST_F(StockWindows, AFullDiaryTakesNoNewDayAndABadFileIsKeptAsItIs) {
  // Each of the 5000 positions is taken, so there is no room for another day.
  put("Quendri/Ftse.dat", ftseFile(kPositions));
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "5000");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("pieno"), std::string::npos);
  EXPECT_EQ(c("Form72", "Label38").caption(), "5000");

  // The re-read of a correction that fails leaves the table as it was.
  click("Form72", "Command2");
  // Kept from the intact table; the same forecast after the failed read must give it again.
  const std::string best = c("Form72", "Label39", 5).caption();
  click("Form72", "Command8");
  put("Quendri/Ftse.dat", "broken\r\n");
  click("Form72", "Command9");
  EXPECT_NE(message("Form72", "Label41").find("c:\\Quendri\\Ftse.dat"), std::string::npos);
  // A failed read leaves the typed prices alone too.
  EXPECT_EQ(c("Form72", "Text1", 0).text(), "20000");
  click("Form72", "Command2");
  EXPECT_EQ(c("Form72", "Label39", 5).caption(), best);

  // Loaded from the broken file: an empty diary that SALVA will not write.
  click("Form72", "Command6");
  // The window loads again and reads the broken file: the count drops from 5000 to 0.
  run->showDirect("Form72");
  EXPECT_EQ(c("Form72", "Label38").caption(), "0");
  EXPECT_NE(message("Form72", "Label41").find("c:\\Quendri\\Ftse.dat"), std::string::npos);
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  // Writing now would replace the user's file with a nearly empty table, so the refusal lasts
  // beyond the load.
  EXPECT_NE(message("Form72", "Label41").find("non viene sovrascritto"), std::string::npos);
  EXPECT_EQ(bytes("Quendri/Ftse.dat"), "broken\r\n");
}

// Here the file breaks after a good load, while a correction is under way. SALVA must not write
// until the file has been read again.
TEST_F(StockWindows, ADiaryThatNoLongerReadsAtACorrectionIsNotOverwritten) {
  put("Quendri/Ftse.dat", ftseFile(2));
  run->showDirect("Form72");
  click("Form72", "Command8");
  put("Quendri/Ftse.dat", "broken\r\n");
  click("Form72", "Command9");
  // The message gives the place and the text of the first value that fails.
  EXPECT_NE(message("Form72", "Label41").find("Ftse.dat, valore n. 1 (\"broken\")"), std::string::npos)
      << message("Form72", "Label41");
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_NE(message("Form72", "Label41").find("non viene sovrascritto"), std::string::npos);
  EXPECT_EQ(bytes("Quendri/Ftse.dat"), "broken\r\n");
  // The two days read at the load are still counted.
  EXPECT_EQ(c("Form72", "Label38").caption(), "2");
  // Once the file reads again, the correction goes through.
  put("Quendri/Ftse.dat", ftseFile(2));
  click("Form72", "Command9");
  EXPECT_EQ(message("Form72", "Label41"), "");
  // Only the close is changed; the other prices are those the reread brought back.
  type("Form72", "Text1", 3, "20500");
  click("Form72", "Command1");
  EXPECT_EQ(message("Form72", "Label41"), "");
  EXPECT_FALSE(c("Form72", "Command9").visible());
  // 20500 - 20000 = 500, in the 13th value of position 2.
  EXPECT_EQ(forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat")->at(14 + 12), " 500 ");
}

TEST_F(StockWindows, AMissingDiaryIsCreatedWithItsFolderByTheFirstSalva) {
  run->showDirect("Form72");
  EXPECT_NE(message("Form72", "Label41").find("non c'è"), std::string::npos);
  // Opening the window reports the missing file but creates nothing.
  EXPECT_FALSE(fs::exists(root / "Quendri"));
  for (int i = 0; i < 4; ++i) type("Form72", "Text1", i, "20000");
  click("Form72", "Command1");
  EXPECT_EQ(c("Form72", "Label38").caption(), "1");
  const auto lines = forms::DriveC(root).readLines("c:\\Quendri\\Ftse.dat");
  ASSERT_TRUE(lines);
  // Even the first day writes the whole table, so the next load finds a file of full length.
  EXPECT_EQ(lines->size(), 70000u);
}

}  // namespace
