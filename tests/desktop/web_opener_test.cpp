// Web pages go to the desktop's opener with the address as written; a page
// that cannot be opened is told in a notice over the window in front, and
// the click does all else it does.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "desktop/notice.h"
#include "desktop/services.h"
#include "desktop/surface.h"
#include "forms/reflect.h"
#include "host_fixture.h"

namespace {

namespace fs = std::filesystem;

// An opener that writes down its arguments, then ends as told.
std::string fakeOpener(const fs::path& dir, const std::string& name, const std::string& ending) {
  const fs::path path = dir / name;
  // The quoted "$@" keeps each argument whole, and printf repeats its format for each one, so
  // every argument ends in a bar: one argument x is written as x|, two as x|y|. The stream is a
  // temporary, closed at the end of the statement, so the script is complete on disk before
  // anything runs it.
  std::ofstream(path) << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (dir / (name + ".args")).string() << "\"\n"
                      << ending << "\n";
  // A new file has no execute permission, and without it the script could not be started as a
  // program.
  fs::permissions(path, fs::perms::owner_all);
  return path.string();
}

// A file that does not exist reads as an empty string, so this alone cannot tell an opener that
// never ran from one that wrote nothing.
std::string argsOf(const fs::path& dir, const std::string& name) {
  std::ifstream in(dir / (name + ".args"));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(WebOpener, TheOpenersEndingIsToldOnlyWhenThePageDidNotOpen) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  // The comma, question mark, equals sign and semicolon would show up in the written arguments if
  // the address were split, escaped or passed through a shell.
  const std::string page = "https://www.example.it/campionato?a=1,2;b=3";
  struct Case {
    std::string name;
    std::string ending;  // of the fake opener; empty: no such program
    std::string address;
    // No value means that nothing may be told.
    std::optional<std::string> told;
  };
  const std::string notOpened = "La pagina web " + page + " non si è potuta aprire: ";
  const Case cases[] = {
      {"opens", "exit 0", page, std::nullopt},
      {"no-browser", "exit 3", page, notOpened + "non si è trovato nessun browser."},
      {"fails", "exit 4", page, notOpened + "il browser non è riuscito ad aprirla."},
      {"odd", "exit 9", page, notOpened + "odd è terminato con lo stato 9."},
      {"killed", "kill -9 $$", page, notOpened + "killed è stato fermato dal segnale 9."},
      // Qt's own search finds no browser on a headless desktop.
      {"girolandia-no-such-opener", "", page, notOpened + "non si è trovato nessun browser."},
      {"script", "exit 0", "javascript:alert(1)",
       "La pagina web javascript:alert(1) non si è potuta aprire: non è una pagina web."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With an empty ending no script is written and the bare name is passed on, so there is no
    // such program to start.
    const std::string program = c.ending.empty() ? c.name : fakeOpener(root, c.name, c.ending);
    std::vector<std::string> told;
    // The callback writes into told, which is declared first and so outlives the opener.
    desktop::DesktopWebOpener opener([&](const std::string& why) { told.push_back(why); }, program);
    opener.open(c.address);
    if (c.told) {
      // The ending of another process arrives through the event loop, so the test keeps that loop
      // running, for 5 seconds at most.
      ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
      // Comparing the whole list also catches a second notice that has already come in.
      EXPECT_EQ(told, std::vector<std::string>{*c.told});
    } else {
      // Silence gives no event to wait for; a wrong notice gets 300 ms to turn up.
      QTest::qWait(300);
      EXPECT_TRUE(told.empty());
    }
    // The address is the opener's one argument, exactly as written.
    if (!c.ending.empty() && c.name != "script") {
      // A second argument would add text after the first bar. The script writes this file before
      // it ends, so it is complete once the ending has been told.
      EXPECT_EQ(argsOf(root, c.name), c.address + "|");
    }
  }
}

TEST(WebOpener, AnAddressNoOpenerCanTakeIsRefusedAndToldInALine) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  const std::string page = "https://www.example.it/";
  struct Case {
    std::string name;
    std::string address;
    std::string told;
  };
  // The page takes 23 characters, so 17 more make 40 before the ellipsis and 39 follow it: a long
  // address is told in 80 characters.
  const std::string cut = page + std::string(17, 'x') + "…" + std::string(39, 'x');
  // The second case adds 32769 - 23 = 32746 letters, one byte past the limit. A bad character
  // becomes a single question mark however many bytes it has: two for C1, three for the override.
  // Literals are split before "b" because a hex escape would take that letter as another digit.
  const Case cases[] = {
      {"5 MB", page + std::string(5u << 20, 'x'),
       "La pagina web " + cut + " non si è potuta aprire: l'indirizzo è più lungo di 32768 byte."},
      {"a byte over", page + std::string(desktop::kMaxWebAddressBytes + 1 - page.size(), 'x'),
       "La pagina web " + cut + " non si è potuta aprire: l'indirizzo è più lungo di 32768 byte."},
      {"C1", page + "a\xc2\x85" "b",
       "La pagina web " + page + "a?b non si è potuta aprire: l'indirizzo ha caratteri di controllo o byte non UTF-8."},
      {"override", page + "\xe2\x80\xae" "b",
       "La pagina web " + page + "?b non si è potuta aprire: l'indirizzo ha caratteri di controllo o byte non UTF-8."},
      {"no UTF-8", page + "\xff",
       "La pagina web " + page + "? non si è potuta aprire: l'indirizzo ha caratteri di controllo o byte non UTF-8."},
      {"direction mark", page + "\u200f" "b",
       "La pagina web " + page + "?b non si è potuta aprire: vi sono caratteri invisibili o spazi speciali."},
      {"no-break space", page + "a\u00a0" "b",
       "La pagina web " + page + "a?b non si è potuta aprire: vi sono caratteri invisibili o spazi speciali."},
      {"a blank", "https://a b.example/",
       "La pagina web https://a b.example/ non si è potuta aprire: c'è uno spazio nell'indirizzo."},
      {"no site", "http://", "La pagina web http:// non si è potuta aprire: manca il nome del sito."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string program = fakeOpener(root, "opener", "exit 0");
    // All cases share one script name, so arguments left by an earlier case would look like a
    // start in this one. Removing a file that is not there is no error.
    fs::remove(root / "opener.args");
    std::vector<std::string> told;
    desktop::DesktopWebOpener opener([&](const std::string& why) { told.push_back(why); }, program);
    const auto started = std::chrono::steady_clock::now();
    opener.open(c.address);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }, 5000));
    // The bound matters most for the 5 MB address, which must be refused and shortened without
    // long work.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_EQ(told, std::vector<std::string>{c.told});
    // The opener was not started.
    QTest::qWait(100);
    // Existence is checked because argsOf would give an empty string for a missing file too.
    EXPECT_FALSE(fs::exists(root / "opener.args"));
  }
}

TEST(WebOpener, NothingIsToldOnceTheOpenerIsGone) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  // The count lives outside the inner block, so it can still be read after the opener is
  // destroyed.
  int told = 0;
  {
    // The script is still asleep when the block ends; its status 3 would otherwise be told as a
    // missing browser.
    desktop::DesktopWebOpener opener([&](const std::string&) { ++told; }, fakeOpener(root, "slow", "sleep 0.2; exit 3"));
    opener.open("https://www.example.it/");
  }
  // 600 ms runs the event loop well past the script's 200 ms, so a late notice would be counted.
  QTest::qWait(600);
  EXPECT_EQ(told, 0);
}

TEST(WebOpener, APageThatCannotBeOpenedIsToldInFrontOfItsWindowWhichStaysAsItWas) {
  QTemporaryDir dir;
  desktop_tests::HostFixture fx;
  fx.program();
  // Declared before the opener, whose callback uses it, so it is destroyed after it.
  desktop::Notice notice;
  desktop::DesktopWebOpener opener(
      [&](const std::string& why) { notice.show(QString::fromStdString(why), fx.host->front()); },
      fakeOpener(dir.path().toStdString(), "no-browser", "exit 3"));
  forms::RunServices s;
  s.clock = &fx.clock;
  s.webOpener = &opener;
  s.webAddresses.organiser = "https://www.example.it/";
  // The services are moved into the run, so the opener and the address have to be set before this.
  fx.run = std::make_unique<forms::Run>(fx.registry, std::move(s));
  fx.host = std::make_unique<desktop::Host>(*fx.run);
  fx.host->start();
  const std::string before = forms::dumpWindow(fx.form("Form1"));
  QTest::mouseClick(fx.view("Form1").surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Image5"));
  // The request is already counted when the click returns, while the notice has to wait for the
  // script to end.
  ASSERT_EQ(fx.run->webRequests().size(), 1u);
  // The box is tested for null first, as the condition is also tried before any notice has been
  // shown.
  ASSERT_TRUE(QTest::qWaitFor([&] { return notice.box() && notice.box()->isVisible(); }, 5000));
  EXPECT_EQ(notice.box()->text().toStdString(),
            "La pagina web https://www.example.it/ non si è potuta aprire: non si è trovato nessun browser.");
  // A widget has no window handle until its native window exists, and the next check goes through
  // it.
  ASSERT_NE(notice.box()->windowHandle(), nullptr);
  EXPECT_EQ(notice.box()->windowHandle()->transientParent(), fx.view("Form1").windowHandle());
  // The page is as it was, still in front of the symbol hunt.
  EXPECT_EQ(forms::dumpWindow(fx.form("Form1")), before);
  EXPECT_EQ(fx.host->front(), fx.host->view("Form1"));
  // Told again, it is the same box.
  QMessageBox* first = notice.box();
  QTest::mouseClick(fx.view("Form1").surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Image5"));
  EXPECT_EQ(fx.run->webRequests().size(), 2u);
  // The box may already be visible from the first notice, so visibility cannot signal the second
  // one; a fixed wait is used instead.
  QTest::qWait(300);
  EXPECT_EQ(notice.box(), first);
  EXPECT_EQ(QApplication::topLevelWidgets().count(first), 1);
}
