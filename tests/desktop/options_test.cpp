// The command line, the data folder's check at start and the web addresses
// of the settings file, each read as the user wrote them.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "desktop/notice.h"
#include "desktop/options.h"
#include "desktop/services.h"

using desktop::CommandLine;
using Action = desktop::CommandLine::Action;

// Each row goes through parseCommandLine and is compared on action and error, and on the options
// too where the expected action is Run. A refused, help or version row therefore leaves its
// options as {} without saying anything about what the parser stored there.
TEST(CommandLine, OptionsAreTakenAndEmptyOrMissingValuesRefused) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::string error;  // part of the message
    desktop::Options options;
  };
  // Some rows pin down precedence. --help wins over an unknown window given before it, and
  // --version over an unknown option given after it. An empty value after "=" is refused rather
  // than filled from the next argument, so "--screenshot=" followed by "x.png" fails. "-platform
  // offscreen" passes as two arguments but is unknown when joined by "=".
  const Case cases[] = {
      {{}, Action::Run, "", {}},
      {{"--open", "Form24", "--data-dir", "/tmp/c", "--screenshot", "x.png"}, Action::Run, "", {"Form24", "/tmp/c", "x.png", "PNG"}},
      {{"-platform", "offscreen", "--open", "Form61"}, Action::Run, "", {"Form61", "", "", ""}},
      // A value after "=", all of it from the first one.
      {{"--open=Form24", "--data-dir=/tmp/a=b", "--screenshot=x=y.png"}, Action::Run, "", {"Form24", "/tmp/a=b", "x=y.png", "PNG"}},
      {{"--screenshot", ""}, Action::Refuse, "--screenshot richiede un valore, non uno vuoto", {}},
      {{"--open", ""}, Action::Refuse, "--open richiede un valore, non uno vuoto", {}},
      {{"--data-dir", ""}, Action::Refuse, "--data-dir richiede un valore, non uno vuoto", {}},
      {{"--open="}, Action::Refuse, "--open richiede un valore, non uno vuoto", {}},
      {{"--screenshot=", "x.png"}, Action::Refuse, "--screenshot richiede un valore, non uno vuoto", {}},
      {{"--open", "Form24", "--data-dir"}, Action::Refuse, "--data-dir richiede un valore", {}},
      {{"--shot", "x.png"}, Action::Refuse, "opzione sconosciuta --shot", {}},
      {{"--shot=x.png"}, Action::Refuse, "opzione sconosciuta --shot=x.png", {}},
      {{"-platform=offscreen"}, Action::Refuse, "opzione sconosciuta -platform=offscreen", {}},
      {{"--help=all"}, Action::Refuse, "--help non prende un valore", {}},
      {{"--version="}, Action::Refuse, "--version non prende un valore", {}},
      {{"--open", "Form24", "--help"}, Action::Help, "", {}},
      {{"--version", "--bogus"}, Action::Version, "", {}},
      {{"--open", "Form999"}, Action::Refuse, "non esiste la finestra Form999", {}},
      {{"--open=Form999"}, Action::Refuse, "non esiste la finestra Form999", {}},
      {{"--open", "form24"}, Action::Refuse, "non esiste la finestra form24", {}},
      {{"--open", "Form999", "--help"}, Action::Help, "", {}},
  };
  // The parser learns which windows exist only through this predicate, so two names are enough
  // here and no registry is built. The comparison is exact, which is why "form24" is refused while
  // "Form24" is accepted.
  const auto isWindow = [](std::string_view name) { return name == "Form24" || name == "Form61"; };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets around each argument make an empty one visible in the failure trace: {"--open", ""}
    // shows as "[--open] []".
    for (const auto& a : c.args) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    const CommandLine line = desktop::parseCommandLine(c.args, isWindow);
    EXPECT_EQ(line.action, c.action);
    // The whole message must match, not a piece of it. That is what tells a missing value
    // ("richiede un valore") from an empty one ("richiede un valore, non uno vuoto"). On success
    // the message must be empty.
    EXPECT_EQ(line.error, c.error);
    if (c.action != Action::Run) continue;
    EXPECT_EQ(line.options.open, c.options.open);
    EXPECT_EQ(line.options.dataDir, c.options.dataDir);
    EXPECT_EQ(line.options.screenshot, c.options.screenshot);
    EXPECT_EQ(line.options.screenshotFormat, c.options.screenshotFormat);
  }
}

TEST(CommandLine, TheScreenshotIsWrittenInTheFormatItsNameAsksForOrRefused) {
  struct Case {
    std::string name;
    std::string format;  // empty: refused
  };
  // The ending is compared without regard to case and is looked for in the last part of the path
  // only, so the ".jpg" of the folder in "/tmp/a.jpg/shot" does not count. A name that is all
  // ending, "/tmp/.jpg", does count as JPEG, although std::filesystem would report no extension
  // for it. Only the last ending matters: "x.png.bak" is refused.
  const Case cases[] = {
      {"x.png", "PNG"},
      {"/tmp/X.PNG", "PNG"},
      {"x.jpg", "JPEG"},
      {"x.JPEG", "JPEG"},
      {"x.Jpeg", "JPEG"},
      {"x.bmp", "BMP"},
      {"/tmp/.jpg", "JPEG"},
      // No ending: PNG, as it always was.
      {"shot", "PNG"},
      {"shot.", "PNG"},
      {"/tmp/a.jpg/shot", "PNG"},
      {"x.gif", ""},
      {"x.webp", ""},
      {"x.tiff", ""},
      {"x.png.bak", ""},
      {"x.jp", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = desktop::parseCommandLine({"--screenshot", c.name}, [](std::string_view) { return true; });
    // The error quotes the name as it was given, so the expected text is built from the row
    // instead of being stored in it.
    if (c.format.empty()) {
      EXPECT_EQ(line.action, Action::Refuse);
      EXPECT_EQ(line.error, "--screenshot " + c.name + ": si scrivono solo immagini .png, .jpg, .jpeg o .bmp");
    } else {
      EXPECT_EQ(line.action, Action::Run);
      EXPECT_EQ(line.options.screenshotFormat, c.format);
    }
  }
}

TEST(DataFolder, AFileAMissingOrAnUnreadableFolderIsNamed) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "c");
  fs::create_directories(root / "locked");
  std::ofstream(root / "file") << "x";
  // With no permissions left the folder still exists and is still a folder, so only the check for
  // reading can object to it.
  fs::permissions(root / "locked", fs::perms::none);
  // Four parts of 200 characters make a path far longer than a message should hold, while each
  // part stays under the usual limit of 255 bytes for a file name. The path is not created, so the
  // expected problem is a plain "non esiste".
  const std::string part(200, 'd');
  const fs::path deep = root / part / part / part / part / "c";
  struct Case {
    fs::path path;
    std::optional<std::string> problem;
  };
  // A vector, not an array, because one more row is added only when the user is not the superuser.
  // A path that goes through a file, "file/c", counts as not existing rather than as not a folder.
  // The cut name keeps 40 bytes at the start and 39 at the end (37 times "d", then "/c") around
  // the ellipsis. The other rows expect their path whole, so the temporary folder's own path must
  // be short.
  std::vector<Case> cases = {
      {root / "c", std::nullopt},
      {root / "missing", "La cartella dei dati " + (root / "missing").string() + " non esiste"},
      {root / "file", "La cartella dei dati " + (root / "file").string() + " non è una cartella"},
      {root / "file" / "c", "La cartella dei dati " + (root / "file" / "c").string() + " non esiste"},
      // A long name is cut in the middle: its start and its end show.
      {deep, "La cartella dei dati " + deep.string().substr(0, 40) + "…" + std::string(37, 'd') + "/c non esiste"},
  };
  // The superuser reads any folder.
  if (::geteuid() != 0)
    cases.push_back({root / "locked", "La cartella dei dati " + (root / "locked").string() + " non si può leggere"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(desktop::dataDirProblem(c.path), c.problem);
  }
  // The permissions come back before dir goes out of scope, since its destructor removes the tree
  // and has to look into each folder to empty it.
  fs::permissions(root / "locked", fs::perms::owner_all);
}

TEST(WebSettings, AddressesAreUsedExactlyAsWritten) {
  // The text puts one trap on nearly every line: a byte-order mark before the first comment, CR LF
  // ends, blanks around "=" and at the end of a value, quotes to be stripped, and ";" and ","
  // inside an address, which must not start a comment or split a list. Keys in [general] and
  // [other] must not reach the addresses, even where they share a name with one in [web].
  const desktop::WebSettings s = desktop::readWebSettings(
      "\xEF\xBB\xBF; the program's pages\r\n"
      "[general]\r\n"
      "organiser=https://not.this/\r\n"
      "[web]\r\n"
      "organiser = https://www.example.it/campionato?a=1,2;b=3  \r\n"
      "maker=\"https://maker.example/x;y,z\"\r\n"
      "# maker2 stays ours\r\n"
      "maker2=\r\n"
      "cards=https://giochi.example/memo/\r\n"
      "[other]\r\n"
      "cards=https://not.this/either/\r\n");
  EXPECT_TRUE(s.warnings.empty());
  EXPECT_EQ(s.addresses.organiser, "https://www.example.it/campionato?a=1,2;b=3");
  EXPECT_EQ(s.addresses.maker, "https://maker.example/x;y,z");
  // An empty value, "maker2=", keeps the built-in address and gives no warning. Comparing with a
  // default-constructed WebAddresses spares the test from repeating that address.
  EXPECT_EQ(s.addresses.makerSecond, forms::WebAddresses{}.makerSecond);
  EXPECT_EQ(s.addresses.printableCards, "https://giochi.example/memo/");
}

TEST(WebSettings, ALineThatCannotBeReadIsToldAndTheOthersStillCount) {
  const desktop::WebSettings s = desktop::readWebSettings(
      "[web]\n"
      "organiser https://www.example.it/\n"
      "organizer=https://www.example.it/\n"
      "maker=https://maker.example/\n");
  ASSERT_EQ(s.warnings.size(), 2u);
  // Lines are counted from 1 and the section line counts too, so the first line after "[web]" is
  // "riga 2".
  EXPECT_EQ(s.warnings[0], "riga 2: manca \"=\" in \"organiser https://www.example.it/\"");
  EXPECT_EQ(s.warnings[1], "riga 3: chiave sconosciuta \"organizer\" in [web]");
  // The misspelt "organizer" held a usable address, but an unknown key is not matched to the
  // nearest known one: the default stays.
  EXPECT_EQ(s.addresses.organiser, forms::WebAddresses{}.organiser);
  EXPECT_EQ(s.addresses.maker, "https://maker.example/");
}

TEST(WebSettings, ASectionLineMayEndInACommentAndEveryLineEndEndsALine) {
  struct Case {
    std::string name;
    std::string text;
    std::string cards;  // empty: ours
    std::vector<std::string> warnings;
  };
  const std::string page = "https://giochi.example/memo/";
  const Case cases[] = {
      {"a comment after [web]", "[web] ; mine\ncards=" + page + "\n", page, {}},
      {"a comment right after", "[web]# mine\ncards=" + page + "\n", page, {}},
      {"blanks inside the brackets", "[ web ]\ncards=" + page + "\n", page, {}},
      {"CR line ends", "[other]\rcards=https://not.this/\r[web]\rcards=" + page + "\roops\r", page,
       {"riga 5: manca \"=\" in \"oops\""}},
      {"CR LF and CR and LF", "; x\r\n[web]\rcards=" + page + "\n\noops\r\n", page,
       {"riga 5: manca \"=\" in \"oops\""}},
      {"CR LF then CR, two line ends", "[web]\r\n\roops\r", "", {"riga 3: manca \"=\" in \"oops\""}},
      // A line that is no section's is named, and what follows it is not
      // taken for [web]'s.
      {"no closing bracket", "[web\ncards=" + page + "\n", "", {"riga 1: manca \"]\" in \"[web\""}},
      {"words after the bracket", "[web] mine\ncards=" + page + "\n", "",
       {"riga 1: \"[web] mine\": dopo \"]\" può venire solo un commento, che inizia con \";\" o \"#\""}},
      {"no name", "[web]\ncards=" + page + "\n[]\ncards=https://not.this/\n", page,
       {"riga 3: manca il nome della sezione in \"[]\""}},
      // Lines of other sections are theirs: not looked at.
      {"other sections", "top line\n[other]\nanything\n[web]\ncards=" + page + "\n[more]\nat all\n", page, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const desktop::WebSettings s = desktop::readWebSettings(c.text);
    // Comparing the whole list also catches a warning too many, for instance one about "top line",
    // which stands before any section.
    EXPECT_EQ(s.warnings, c.warnings);
    EXPECT_EQ(s.addresses.printableCards, c.cards.empty() ? forms::WebAddresses{}.printableCards : c.cards);
  }
}

TEST(WebSettings, ManyBadLinesNameAFewAndCountTheRest) {
  std::string text = "[web]\n";
  for (int i = 0; i < 100000; ++i) text += "organizer=https://www.example.it/\n";
  text += "maker=https://maker.example/\n";
  const desktop::WebSettings s = desktop::readWebSettings(text);
  ASSERT_EQ(s.warnings.size(), 6u);
  EXPECT_EQ(s.warnings[0], "riga 2: chiave sconosciuta \"organizer\" in [web]");
  EXPECT_EQ(s.warnings[4], "riga 6: chiave sconosciuta \"organizer\" in [web]");
  EXPECT_EQ(s.warnings[5], "e altre 99995 righe inutilizzabili");
  // The good line after them still counts.
  EXPECT_EQ(s.addresses.maker, "https://maker.example/");
}

TEST(WebSettings, ALongOrOddLineIsQuotedShortAndPlain) {
  const std::string tail(500, 'x');
  const desktop::WebSettings s = desktop::readWebSettings("[web]\nà\x1b[2J" + tail + "\n");
  ASSERT_EQ(s.warnings.size(), 1u);
  // The quoted line is cut to 60 characters: 30 from the start, the ellipsis and 29 from the end.
  // The first 30 are "à", "?" for the escape character, "[2J" and 25 of the x's. Characters are
  // counted, not bytes, since "à" takes two bytes in UTF-8.
  EXPECT_EQ(s.warnings[0], "riga 2: manca \"=\" in \"à?[2J" + std::string(25, 'x') + "…" + std::string(29, 'x') + "\"");
}

TEST(WebSettings, AnAddressTooLongForTheOpenerOrNotPlainIsRefusedAndNamedShort) {
  const std::string page = "https://www.example.it/";
  // Pads the page to an exact total in bytes, so the rows can stand right at the bound and one
  // byte past it. The total must not be smaller than the page itself, or the unsigned subtraction
  // would wrap round.
  const auto longPage = [&](std::size_t bytes) { return page + std::string(bytes - page.size(), 'x'); };
  struct Case {
    std::string name;
    std::string address;
    std::string warning;  // after "riga 2: "; empty: taken
  };
  const std::string tooLong = " è troppo lungo: un indirizzo ha al più 32768 byte";
  const std::string notPlain = " non è una pagina web: vi sono caratteri di controllo o byte non UTF-8";
  const std::string unseen = " non è una pagina web: vi sono caratteri invisibili o spazi speciali";
  // The page's address has 23 characters, so 7 x's complete the 30 kept from the start. The same
  // text serves the three rows that are too long, as the cut hides how long the address was.
  const std::string cut = "\"https://www.example.it/" + std::string(7, 'x') + "…" + std::string(29, 'x') + "\"";
  const Case cases[] = {
      {"at the bound", longPage(desktop::kMaxWebAddressBytes), ""},
      {"a byte over", longPage(desktop::kMaxWebAddressBytes + 1), cut + tooLong},
      {"200 KB", longPage(200u << 10), cut + tooLong},
      {"5 MB", longPage(5u << 20), cut + tooLong},
      {"a tab", page + "a\tb", "\"" + page + "a?b\"" + notPlain},
      {"C1 first", page + "a\xc2\x80" "b", "\"" + page + "a?b\"" + notPlain},
      {"C1 next line", page + "a\xc2\x85" "b", "\"" + page + "a?b\"" + notPlain},
      {"C1 last", page + "a\xc2\x9f" "b", "\"" + page + "a?b\"" + notPlain},
      {"line separator", page + "a\xe2\x80\xa8" "b", "\"" + page + "a?b\"" + notPlain},
      {"paragraph separator", page + "a\xe2\x80\xa9" "b", "\"" + page + "a?b\"" + notPlain},
      {"left-to-right embedding", page + "a\xe2\x80\xaa" "b", "\"" + page + "a?b\"" + notPlain},
      {"right-to-left override", page + "a\xe2\x80\xae" "b", "\"" + page + "a?b\"" + notPlain},
      {"left-to-right isolate", page + "a\xe2\x81\xa6" "b", "\"" + page + "a?b\"" + notPlain},
      {"pop directional isolate", page + "a\xe2\x81\xa9" "b", "\"" + page + "a?b\"" + notPlain},
      {"no UTF-8", page + "a\xff" "b", "\"" + page + "a?b\"" + notPlain},
      {"cut UTF-8", page + "a\xc3", "\"" + page + "a?\"" + notPlain},
      {"a surrogate", page + "a\xed\xa0\x80", "\"" + page + "a???\"" + notPlain},
      // Characters that show as nothing, or as a plain blank.
      {"left-to-right mark", page + "a\u200e" "b", "\"" + page + "a?b\"" + unseen},
      {"right-to-left mark", page + "a\u200f" "b", "\"" + page + "a?b\"" + unseen},
      {"Arabic letter mark", page + "a\u061c" "b", "\"" + page + "a?b\"" + unseen},
      {"zero-width space", page + "a\u200b" "b", "\"" + page + "a?b\"" + unseen},
      {"byte-order mark inside", page + "a\ufeff" "b", "\"" + page + "a?b\"" + unseen},
      {"no-break space", "https://www.exa\u00a0mple.it/", "\"https://www.exa?mple.it/\"" + unseen},
      {"ideographic space", page + "a\u3000" "b", "\"" + page + "a?b\"" + unseen},
      {"a tag", page + "a\U000e0041" "b", "\"" + page + "a?b\"" + unseen},
      // A control is told as a control, whatever else is there.
      {"mark and control", page + "\u200e" "a\tb", "\"" + page + "?a?b\"" + notPlain},
      {"letters and signs", page + "città/€/日本", ""},
      {"a hyphen and an unassigned character", page + "a\u2010b\u2065c", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const desktop::WebSettings s = desktop::readWebSettings("[web]\ncards=" + c.address + "\nmaker=" + page + "\n");
    // The good address on the line after the tested one must be taken in each row, so refusing a
    // line, even one of 5 MB, does not stop the reading.
    EXPECT_EQ(s.addresses.maker, page);
    if (c.warning.empty()) {
      EXPECT_TRUE(s.warnings.empty());
      EXPECT_EQ(s.addresses.printableCards, c.address);
    } else {
      ASSERT_EQ(s.warnings.size(), 1u);
      EXPECT_EQ(s.warnings[0], "riga 2: " + c.warning);
      EXPECT_EQ(s.addresses.printableCards, forms::WebAddresses{}.printableCards);
    }
  }
}

TEST(WebSettingsFile, AnAddressOfFiveMegabytesGivesAShortStartUpNoticeAtOnce) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path path = fs::path(dir.path().toStdString()) / std::string(200, 'd') / "girolandia.ini";
  fs::create_directories(path.parent_path());
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is read back.
  std::ofstream(path) << "[web]\norganiser=https://www.example.it/" << std::string(5u << 20, 'x') << "\n";
  // The clock starts after the file is written: the two seconds allowed cover reading it, making
  // the warning and showing the notice, including the 50 ms wait below, but not the writing of 5
  // MB.
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> warnings;
  const forms::WebAddresses got = desktop::loadWebAddressesFrom(path.string(), warnings);
  EXPECT_EQ(got.organiser, forms::WebAddresses{}.organiser);
  ASSERT_EQ(warnings.size(), 1u);
  // The folder and the address both cut in the middle: a line or two each.
  EXPECT_LT(warnings[0].size(), 300u);
  const std::string p = path.string();
  // The path is cut to 40 bytes, an ellipsis and 39 bytes, and the address to 60 characters as in
  // the other tests. With the words around them the warning comes to 208 bytes, well under the 300
  // allowed above.
  EXPECT_EQ(warnings[0], p.substr(0, 40) + "…" + p.substr(p.size() - 39) + ": riga 2: \"https://www.example.it/" +
                             std::string(7, 'x') + "…" + std::string(29, 'x') +
                             "\" è troppo lungo: un indirizzo ha al più 32768 byte");
  desktop::Notice notice;
  notice.show(QString::fromStdString(warnings[0]), nullptr);
  ASSERT_NE(notice.box(), nullptr);
  // Runs the event loop for a moment, so that the box is shown and laid out before its width is
  // measured.
  QTest::qWait(50);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
  // No wider than the screen.
  EXPECT_LE(notice.box()->width(), notice.box()->screen()->availableGeometry().width());
}

TEST(WebSettings, OnlyWebPagesAreTakenAndARefusedAddressIsNamedWithItsCause) {
  struct Case {
    std::string address;
    std::string why;  // empty: taken
  };
  const std::string scheme = "si aprono solo indirizzi http:// e https://";
  const std::string blank = "c'è uno spazio nell'indirizzo";
  const std::string noHost = "manca il nome del sito";
  const std::string badSite = "il nome del sito o la porta non sono validi";
  const Case cases[] = {
      {"https://www.example.it/campionato?a=1,2;b=3", ""},
      {"http://example.it", ""},
      {"HTTPS://Example.IT/x", ""},
      {"Http://example.it/", ""},
      {"javascript:alert(1)", scheme},
      {"javascript:alert( 1)", scheme},
      {"smb://server/share", scheme},
      {"vscode://file/etc/passwd", scheme},
      {"file:///etc/passwd", scheme},
      {"httpx://example.it/", scheme},
      {"C:\\Programmi\\pagina.html", scheme},
      {"/home/user/pagina.html", scheme},
      {"www.example.it", scheme},
      {"www.example.it:80/", scheme},
      {"https://", noHost},
      {"http://", noHost},
      {"https:///path", noHost},
      {"http:example.it", noHost},
      {"http://:80/", noHost},
      {"http://exa mple.it/", blank},
      {"https://a b.example/", blank},
      {"https://example.it/a b", blank},
      {"http://a..b/", badSite},
      {"http://exa<mple.it/", badSite},
      {"http://example.it:99999/", badSite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    // The check is tested on its own and then through the settings file, so the two cannot drift
    // apart on what counts as a web page.
    EXPECT_EQ(desktop::isWebAddress(c.address), c.why.empty());
    const desktop::WebSettings s = desktop::readWebSettings("[web]\ncards=" + c.address + "\n");
    if (c.why.empty()) {
      EXPECT_TRUE(s.warnings.empty());
      EXPECT_EQ(s.addresses.printableCards, c.address);
    } else {
      ASSERT_EQ(s.warnings.size(), 1u);
      EXPECT_EQ(s.warnings[0], "riga 2: \"" + c.address + "\" non è una pagina web: " + c.why);
      EXPECT_EQ(s.addresses.printableCards, forms::WebAddresses{}.printableCards);
    }
  }
  // As the settings file holds them, in quotes or not.
  const desktop::WebSettings s = desktop::readWebSettings("[web]\ncards=\"https://a b.example/\"\nmaker2=http://\n");
  // The file's own quotes are gone before the message adds its pair, so a quoted and an unquoted
  // address are named alike. The extra parentheses keep the commas in the braces from splitting
  // the macro's arguments.
  EXPECT_EQ(s.warnings, (std::vector<std::string>{
                            "riga 2: \"https://a b.example/\" non è una pagina web: " + blank,
                            "riga 3: \"http://\" non è una pagina web: " + noHost,
                        }));
  // The program's own addresses are web pages.
  const forms::WebAddresses ours;
  for (const std::string* a : {&ours.organiser, &ours.maker, &ours.makerSecond, &ours.printableCards})
    EXPECT_TRUE(desktop::isWebAddress(*a)) << *a;
}

TEST(WebSettingsFile, WhatIsNoPlainFileIsNamedWithoutWaitingOrReadingItWhole) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  std::ofstream(root / "good.ini") << "[web]\nmaker=https://maker.example/\n";
  fs::create_directories(root / "folder.ini");
  ASSERT_EQ(::mkfifo((root / "pipe.ini").c_str(), 0600), 0);
  std::ofstream(root / "huge.ini").close();
  // Growing an empty file sets its size without writing 100 MB of content, which keeps the test
  // quick while the file is well over the 16 MB limit.
  fs::resize_file(root / "huge.ini", 100u << 20);
  fs::create_symlink(root / "good.ini", root / "link.ini");
  struct Case {
    std::string file;
    std::string warning;  // empty: read
    std::string maker;
  };
  const std::string ours = forms::WebAddresses{}.maker;
  const Case cases[] = {
      {"good.ini", "", "https://maker.example/"},
      {"link.ini", "", "https://maker.example/"},
      {"missing.ini", "", ours},
      {"folder.ini", " non si può leggere: è una cartella", ours},
      {"pipe.ini", " non si può leggere: non è un file normale", ours},
      {"huge.ini", " non si può leggere: è più grande di 16 MB", ours},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (root / c.file).string();
    std::vector<std::string> warnings;
    std::atomic<bool> done = false;
    forms::WebAddresses got;
    // Opening a pipe for reading normally blocks until somebody opens it for writing, so the load
    // runs on a thread of its own and a block becomes a failed expectation instead of a hung test.
    // The thread writes warnings and got without a lock: they are read only after the join.
    std::thread reader([&] {
      got = desktop::loadWebAddressesFrom(path, warnings);
      done = true;
    });
    const bool quick = QTest::qWaitFor([&] { return done.load(); }, 3000);
    // A reader left waiting for a writer is let go.
    if (!quick) ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    // The join comes before the assertions, because a failed ASSERT returns at once and destroying
    // a thread that is still joinable ends the whole program.
    reader.join();
    EXPECT_TRUE(quick);
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_EQ(warnings[0], path + c.warning);
    }
    // A file that is missing or refused leaves the built-in address in place, and a missing one
    // does so without a warning.
    EXPECT_EQ(got.maker, c.maker);
  }
}

TEST(WebSettingsFile, ThePipeAtTheSettingsPathHoldsNeitherHelpNorStart) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  // The settings path is looked up under this variable, so the test reads its own pipe and not the
  // user's file. It is set before the thread starts and put back after the join, since changing
  // the environment while another thread reads it is a data race.
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  const fs::path path = fs::path(dir.path().toStdString()) / "girolandia" / "girolandia.ini";
  fs::create_directories(path.parent_path());
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  std::atomic<bool> done = false;
  std::string named;
  std::vector<std::string> warnings;
  std::thread reader([&] {
    named = desktop::settingsFile().toStdString();
    desktop::loadWebAddresses(warnings);
    done = true;
  });
  const bool quick = QTest::qWaitFor([&] { return done.load(); }, 3000);
  // Opening the pipe for writing and closing it lets one blocked reader go on and find the end of
  // the file. The thread makes two calls that could each block, so this is repeated, at most five
  // times with a pause between, until the thread is done. When nothing blocked, the loop does not
  // run.
  for (int i = 0; !done && i < 5; ++i) {
    ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    QTest::qWait(50);
  }
  reader.join();
  // A null array means the variable was not set, which differs from set but empty, so it is
  // removed again in that case. This happens before the assertions so that a failure does not
  // leave later tests with a changed environment.
  if (before.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", before);
  EXPECT_TRUE(quick);
  // Naming the settings file does not depend on being able to read it: the path is still given
  // when a pipe stands there, and only the load adds a warning.
  EXPECT_EQ(named, path.string());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], path.string() + " non si può leggere: non è un file normale");
}
