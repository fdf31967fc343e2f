// The labels of the stock tools hold their captions whole: a label with
// room for one line only must set its caption on that line, in the face
// that stands for its font, at 15 twips per pixel; so must the notice of
// the correction window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>

#include <QFontMetricsF>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "all_windows.h"
#include "desktop/fonts.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "markets/stock/portfolio.h"
#include "modulo1.h"
#include "stock_test_drive.h"

namespace {

// Works from the design of each window, not from a shown one: every captioned label too low for
// two lines is measured in the font that replaces its own, and its caption must be no wider than
// the box.
TEST(StockCaptions, EveryOneLineLabelShowsItsCaptionWhole) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  int checked = 0;
  for (const char* window : {"Form39", "Form40", "Form41", "Form72"}) {
    forms::VirtualClock clock;
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = ::testing::TempDir();
    forms::Run run(registry, std::move(s));
    for (const auto& c : run.form(window).design().controls()) {
      if (c.kind != forms::Kind::Label || c.props.caption.empty()) continue;
      const QFontMetricsF metrics(desktop::qtFont(c.props.font));
      // A border takes 4 pixels off the width and off the height: a bordered label 1500 twips wide
      // leaves 1500 / 15 - 4 = 96 pixels for its caption.
      const double edge = c.props.borderStyle != 0 ? 4 : 0;
      const double width = std::round(c.props.width / 15) - edge;
      const double height = std::round(c.props.height / 15) - edge;
      // A label with room for two lines may wrap its caption, so its width alone proves nothing.
      // With a line spacing of 16 pixels, a bordered label of 540 twips has 36 - 4 = 32 and is
      // passed over, while one of 525 has 31 and is checked.
      if (height >= 2 * metrics.lineSpacing()) continue;
      ++checked;
      const std::string where = std::string(window) + "." + c.name + (c.index ? "(" + std::to_string(*c.index) + ")" : "");
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(c.props.caption)), width)
          << where << " \"" << c.props.caption << "\"";
    }
  }
  // Guards the filters above: if they came to pass over nearly every label, the loop would succeed
  // having measured almost nothing.
  EXPECT_GT(checked, 60);
}

}  // namespace

namespace {

// A run of the program on its own drive C, for the window's notices.
struct StockRun {
  // Runs in other worktrees share the temporary folder: one of this process's own.
  std::filesystem::path root =
      std::filesystem::path(::testing::TempDir()) / ("stock-notices-drive-" + std::to_string(::getpid()));
  forms::Registry registry;
  forms::VirtualClock clock;
  // Held by pointer so that the constructor can clear the folder before the run exists, and the
  // destructor can end the run before the folder goes. The clock, whose address the run is given,
  // is declared earlier and outlives it.
  std::unique_ptr<forms::Run> run;
  // The root has the same name for every StockRun of one process, so two must not live at once:
  // the second would delete the first one's drive. The folder is only cleared here; the case or
  // put() creates it.
  StockRun() {
    std::filesystem::remove_all(root);
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = root;
    run = std::make_unique<forms::Run>(registry, std::move(s));
  }
  ~StockRun() {
    run.reset();
    std::filesystem::remove_all(root);
  }
  // Replaces the whole file, making the folders on the way. The file must be writable, and no
  // plain file may stand where a folder is needed.
  void put(const std::string& text) {
    const auto path = root / "vantalia" / "personale2" / "personale2.dat";
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
};

// A complete data set: 1050 values, then 30 names, 1080 lines in 5250 + 90 = 5340 bytes. The size
// matters below, where a write is cut off at 1024 bytes.
std::string goodFile() {
  std::string out;
  for (int c = 1; c <= 1050; ++c) out += " 5 \r\n";
  for (int s = 1; s <= 30; ++s) out += "T\r\n";
  return out;
}

}  // namespace

// The correction's notice has one line between the boxes and the buttons:
// the longest of its texts, on the data set with the longest path, fit it.
TEST(StockCaptions, TheCorrectionsNoticeFitsItsOneLine) {
  namespace fs = std::filesystem;
  std::string badLast = goodFile();
  // The names hold no " 5 ", so the last match is value 1050. Its five characters become "x" and a
  // line end: the number of lines stays right and only the last value is wrong.
  badLast.replace(badLast.rfind(" 5 \r\n"), 5, "x\r\n");
  const auto at = [](StockRun& r) { return r.root / "vantalia" / "personale2" / "personale2.dat"; };
  // Each entry prepares the drive before the window is shown. Where the file itself becomes a
  // link, an empty put() comes first just to make the parent folders.
  const std::pair<const char*, std::function<void(StockRun&)>> files[] = {
      {"missing", [](StockRun&) {}},
      {"short", [](StockRun& r) { r.put(" 5 \r\n"); }},
      {"bad value", [&](StockRun& r) { r.put(badLast); }},
      {"line too long", [](StockRun& r) { r.put(std::string(70000, 'x')); }},
      {"folder", [&](StockRun& r) { fs::create_directories(at(r)); }},
      {"dangling link", [&](StockRun& r) { r.put(""); fs::remove(at(r)); fs::create_symlink(r.root / "x", at(r)); }},
      {"looping link", [&](StockRun& r) { r.put(""); fs::remove(at(r)); fs::create_symlink(at(r), at(r)); }},
      {"dangling folder link", [](StockRun& r) {
         fs::create_directories(r.root / "vantalia");
         // Nothing creates "x" under the root, so the link leads nowhere.
         fs::create_symlink(r.root / "x", r.root / "vantalia" / "personale2");
       }},
      {"looping folder link", [](StockRun& r) {
         fs::create_directories(r.root / "vantalia");
         // The link names itself, so following it ends in an error for too many links, not in a
         // missing file.
         fs::create_symlink(r.root / "vantalia" / "personale2", r.root / "vantalia" / "personale2");
       }},
      {"folder is a file", [](StockRun& r) {
         fs::create_directories(r.root / "vantalia");
         std::ofstream(r.root / "vantalia" / "personale2") << "x";
       }},
      {"good", [](StockRun& r) { r.put(goodFile()); }},
  };
  int checked = 0;
  for (const auto& [what, make] : files) {
    StockRun r;
    make(r);
    // The same number is handed to readPortfolio below, so the window and the direct saves work on
    // the same data set.
    girolandia::modulo1(*r.run).PortfolioMode = 3;
    r.run->showDirect("Form41");
    forms::Form& k = r.run->form("Form41");
    std::vector<std::string> notices;
    // Here the notice counts only if it is visible: the good file opens without one, and its texts
    // all come from the saves that follow.
    if (k.control("Label1").visible()) notices.push_back(k.control("Label1").caption());
    if (std::string(what) == "good") {
      const auto fatto = [&] {
        r.run->click(k.control("Command2"));
        notices.push_back(k.control("Label1").caption());
      };
      r.run->typeText(k.control("Text2", 1050), "-99999");
      fatto();
      // Each mistake is put right before the next is made, so that the notice collected next comes
      // from the new one.
      r.run->typeText(k.control("Text2", 1050), "5");
      r.run->typeText(k.control("Text1", 29), "A,B");
      fatto();
      r.run->typeText(k.control("Text1", 29), "Ωmega");
      fatto();
      // In Windows-1252 these two characters are the bytes C3 A9, which are also the UTF-8 form of
      // a single é, so the saved bytes could be read in two ways.
      r.run->typeText(k.control("Text1", 29), "Ã©");
      fatto();
      r.run->typeText(k.control("Text1", 29), "T");
      fs::permissions(at(r), fs::perms(0444));
      fatto();
      // Writable again, or put() could not replace the file.
      fs::permissions(at(r), fs::perms(0644));
      // The window still holds what it loaded, so this save meets a file that has changed on the
      // disk.
      r.put(goodFile() + "more\r\n");
      fatto();
      // A write that fails, and a folder sync that does, as the window
      // words them.
      std::signal(SIGXFSZ, SIG_IGN);
      // Passing the size limit raises SIGXFSZ, which ends a process by default; ignored, it lets
      // the write fail with an error that can be worded. The limit is set in the child because its
      // hard value, once lowered, cannot be raised again without privileges.
      const auto big = stock_testing::inChild([&] {
        const struct rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        markets::stock::Portfolio p;
        markets::stock::DataFile file = markets::stock::readPortfolio(r.run->driveC(), 3, p).file;
        return markets::stock::saveValues(r.run->driveC(), file, *markets::stock::portfolioLines(
                                                                  p.grid, p.names, file.encoding)).brief;
      });
      // The same for a first save that made the folder.
      const auto first = stock_testing::inChild([&] {
        const struct rlimit limit{1024, 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child shares the disk with the test, so the folder is gone for both; the put() after
        // the two children brings the good file back.
        fs::remove_all(r.root / "vantalia");
        markets::stock::Portfolio p;
        markets::stock::DataFile file = markets::stock::readPortfolio(r.run->driveC(), 3, p).file;
        return markets::stock::saveValues(r.run->driveC(), file, *markets::stock::portfolioLines(
                                                                  p.grid, p.names, file.encoding)).brief;
      });
      // Restored before the assertions, since a failed ASSERT leaves the test at once and would
      // leave the signal ignored.
      std::signal(SIGXFSZ, SIG_DFL);
      ASSERT_TRUE(big.finished);
      notices.push_back(big.said);
      ASSERT_TRUE(first.finished);
      notices.push_back(first.said);
      r.put(goodFile());
      {
        // The folder become a file by the time of the save.
        markets::stock::Portfolio p;
        markets::stock::DataFile file = markets::stock::readPortfolio(r.run->driveC(), 3, p).file;
        // The order matters: the data set is read while its folder is whole, and only then does a
        // plain file take the folder's place.
        fs::remove_all(r.root / "vantalia" / "personale2");
        std::ofstream(r.root / "vantalia" / "personale2") << "x";
        notices.push_back(markets::stock::saveValues(r.run->driveC(), file, *markets::stock::portfolioLines(
                                                                             p.grid, p.names, file.encoding))
                              .brief);
        // The plain file must go first, because put() cannot make a folder where it stands.
        fs::remove(r.root / "vantalia" / "personale2");
        r.put(goodFile());
      }
      forms::DriveC unsynced(r.root);
      // The folder sync is replaced by one that reports an input/output error, so this failure
      // needs no faulty disk.
      unsynced.setFolderSync([](int) { return EIO; });
      markets::stock::Portfolio p;
      markets::stock::DataFile file = markets::stock::readPortfolio(unsynced, 3, p).file;
      notices.push_back(
          markets::stock::saveValues(unsynced, file, *markets::stock::portfolioLines(p.grid, p.names, file.encoding))
              .brief);
    }
    ASSERT_FALSE(notices.empty()) << what;
    const forms::Control& label = k.control("Label1");
    const QFontMetricsF metrics(desktop::qtFont(label.font()));
    for (const std::string& n : notices) {
      ++checked;
      EXPECT_FALSE(n.empty()) << what;
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(n)), std::round(label.width() / 15)) << n;
    }
  }
  // Ten damaged drives give one notice each; the good one gives six from the button, two from the
  // children, one for the replaced folder and one for the failed sync.
  EXPECT_EQ(checked, 20);
}

// The grid's and the diary's notices wrap their texts: the longest file
// messages, on the data set with the longest path, fit their lines.
TEST(StockCaptions, TheGridsAndTheDiarysNoticesHoldTheirLongestFileMessages) {
  namespace fs = std::filesystem;
  // The text is wrapped at the label's inner width in a box ten times its inner height, and the
  // height it really takes is compared. A label 780 twips high has 52 - 4 = 48 pixels, enough for
  // three lines of 16.
  const auto fits = [](const forms::Control& label, const std::string& text) {
    const QFontMetricsF metrics(desktop::qtFont(label.font()));
    const double width = std::round(label.width() / 15) - 4, height = std::round(label.height() / 15) - 4;
    const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 10 * height), Qt::TextWordWrap | Qt::AlignHCenter,
                                             QString::fromStdString(text));
    return used.height() <= height;
  };
  std::vector<std::string> checked;
  {
    StockRun r;
    r.put(goodFile());
    girolandia::modulo1(*r.run).PortfolioMode = 3;
    r.run->showDirect("Form39");
    forms::Form& g = r.run->form("Form39");
    const auto aggiorna = [&] {
      r.run->click(g.control("Command3"));
      const forms::Control& notice = g.control("Label2");
      checked.push_back(notice.caption());
      EXPECT_TRUE(fits(notice, notice.caption())) << notice.caption();
    };
    r.put(goodFile() + "more\r\n");
    aggiorna();  // changed behind the window
    // Unloading and showing again makes the window read the drive afresh; g goes on naming the
    // same form throughout.
    g.Unload();
    fs::remove_all(r.root / "vantalia");
    r.run->showDirect("Form39");
    r.put(goodFile());
    aggiorna();  // made where none was at the load
    g.Unload();
    r.run->showDirect("Form39");
    r.run->typeText(g.control("Text1", 29), "Ωmega");
    aggiorna();  // a name the code page cannot hold
    r.run->typeText(g.control("Text1", 29), "T");
    fs::permissions(r.root / "vantalia" / "personale2" / "personale2.dat", fs::perms(0444));
    aggiorna();
    g.Unload();
    // A first save that fails after making the folder.
    fs::remove_all(r.root / "vantalia");
    r.run->showDirect("Form39");
    std::signal(SIGXFSZ, SIG_IGN);
    const auto first = stock_testing::inChild([&] {
      const struct rlimit limit{1024, 1024};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      r.run->click(g.control("Command3"));
      // The caption is returned as text because what the click changes in the child's window is
      // not seen in this process; the label here serves only for its font and size.
      return g.control("Label2").caption();
    });
    std::signal(SIGXFSZ, SIG_DFL);
    ASSERT_TRUE(first.finished);
    checked.push_back(first.said);
    EXPECT_TRUE(fits(g.control("Label2"), first.said)) << first.said;
    g.Unload();
    // A link to nothing on the way, named at the load.
    fs::remove_all(r.root / "vantalia");
    fs::create_directories(r.root / "vantalia");
    fs::create_symlink(r.root / "x", r.root / "vantalia" / "personale2");
    r.run->showDirect("Form39");
    checked.push_back(g.control("Label2").caption());
    EXPECT_TRUE(fits(g.control("Label2"), g.control("Label2").caption())) << g.control("Label2").caption();
  }
  {
    StockRun r;
    std::string diary;
    for (int i = 1; i <= 70000; ++i) diary += i == 10 ? " 2147483647 \r\n" : i == 11 ? " 1 \r\n" : " 0 \r\n";
    fs::create_directories(r.root / "Quendri");
    std::ofstream(r.root / "Quendri" / "Ftse.dat", std::ios::binary) << diary;
    r.run->showDirect("Form72");
    const forms::Control& notice = r.run->form("Form72").control("Label41");
    checked.push_back(notice.caption());
    EXPECT_TRUE(fits(notice, notice.caption())) << notice.caption();
  }
  {
    // A correction of day 5000 in a diary changed since the load.
    StockRun r;
    // A day is 14 lines: one value, twelve zeros and the day's number. Only the very first value
    // depends on the argument, so diary(1) and diary(2) have the same length and differ in a
    // single digit.
    const auto diary = [](int first) {
      std::string out;
      for (int d = 1; d <= 5000; ++d) {
        out += " " + std::to_string(d == 1 ? first : 0) + " \r\n";
        for (int f = 2; f <= 13; ++f) out += " 0 \r\n";
        out += " " + std::to_string(d) + " \r\n";
      }
      return out;
    };
    fs::create_directories(r.root / "Quendri");
    std::ofstream(r.root / "Quendri" / "Ftse.dat", std::ios::binary) << diary(1);
    r.run->showDirect("Form72");
    forms::Form& w = r.run->form("Form72");
    r.run->click(w.control("Command8"));
    // Rewritten between the two clicks: the first works with the diary as loaded, the second meets
    // the changed one.
    std::ofstream(r.root / "Quendri" / "Ftse.dat", std::ios::binary) << diary(2);
    r.run->click(w.control("Command9"));
    const forms::Control& notice = w.control("Label41");
    checked.push_back(notice.caption());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // notice begins with these words, and makes sure that the text measured is the one meant.
    EXPECT_EQ(notice.caption().rfind("Il giorno 5000 non è stato letto", 0), 0u) << notice.caption();
    EXPECT_TRUE(fits(notice, notice.caption())) << notice.caption();
  }
  // Five notices from the grid's saves, one from its load over the dead link, and two from the
  // diary.
  EXPECT_EQ(checked.size(), 8u);
  for (const std::string& c : checked) EXPECT_FALSE(c.empty());
}
