// The scripted driver: errors for what does not exist, failures with the
// line, the expected and the actual value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "all_windows.h"
#include "forms/registry.h"
#include "script/session.h"

namespace {

// The exit code and both streams of one run. The code is 0 when the expectations hold, 1 when one
// fails and 2 when the scenario cannot be carried out as written, so a typing slip is never
// mistaken for a wrong value.
struct Outcome {
  int code;
  std::string out, err;
};

Outcome runScript(const std::string& text) {
  // Built at the first call and shared by the later ones, so the windows are registered once
  // however many scripts the tests run. The streams are new for each call, so no output carries
  // over.
  static forms::Registry registry = [] {
    forms::Registry r;
    girolandia::registerAllWindows(r);
    return r;
  }();
  std::ostringstream out, err;
  // The name given here stands in front of the line number in messages, as in "t.scenario:3",
  // which tests search for.
  const int code = script::runScenarioText(registry, text, "t.scenario", std::filesystem::current_path(), {}, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(Script, NamingWhatDoesNotExistIsAnErrorNeverAPass) {
  // All but the rnd script begin with "start", so that the error comes from what follows and not
  // from a run that never began.
  const char* bad[] = {
      "start\nexpect Form999 visible",
      "start\nexpect Form1.Command99.Caption \"x\"",
      "start\nexpect Form1.Label1.Caption \"x\"",         // an array without index
      "start\nexpect Form1.Label1(55).Caption \"x\"",     // no such element
      "start\nexpect Form1.Command1(2).Caption \"x\"",    // not an array
      "start\nexpect Form1.Command1.Text \"x\"",          // buttons have no Text
      "start\nexpect Form1.Nonsense \"x\"",
      "start\nexpect Modulo1.NoSuchVariable 1",
      "start\nclick Form61.Image1",                       // not loaded
      "start\nclick Form1.Command1\nclick Form1.Command2",  // hidden: a user cannot click it
      "start\nfrobnicate",
      "start\nexpect Form1.Text1.Text \"unterminated",
      "rnd 1.0",
      "start\nstart",
      "start\nclose Form4\nclick Form1.Command1\nclick Form1.Command1",  // the run has ended
  };
  for (const char* text : bad) {
    const auto o = runScript(text);
    EXPECT_EQ(o.code, 2) << text << "\n" << o.err;
    EXPECT_NE(o.err.find("error"), std::string::npos) << text;
  }
}

TEST(Script, AFailedExpectationNamesTheLineTheExpectedAndTheActualValue) {
  const auto o = runScript("start\n\nexpect Form1.Text1.Text \"YYYYY\"\nexpect Form1 front\n");
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("t.scenario:3"), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("\"YYYYY\""), std::string::npos) << o.err;
  EXPECT_NE(o.err.find("\"XXXXX\""), std::string::npos) << o.err;
}

TEST(Script, ExpectationsThatHoldPass) {
  const auto o = runScript(
      "# comment\n"
      "seed 7\n"
      "start\n"
      "expect Form1.Label1(1).Caption ~ \"^Domenica\"\n"
      "expect Form1.Label1(0).BackColor &H0080FFFF&\n"
      "expect Form1.Text1.FontBold true\n"
      "repeat 3 click Form1.Image5\n"
      "expect web count 3\n"
      "expect beeps 0\n"
      "print Form1.Caption\n"
      "wait 3000\n"
      "expect Form1 front\n");
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_NE(o.out.find("t.scenario:10: Form1.Caption = \"Campionato GIROLANDIA 2020\""), std::string::npos) << o.out;
}

TEST(Script, NumbersCompareExactlyUnlessHeldAsSinglesOrDoubles) {
  struct Case {
    const char* expectation;
    int code;
  };
  // A literal that differs gives 1, not 2: it is well formed and merely unequal. The money case
  // fails only if 0.00001 is not first rounded to 0. Singles near 12 lie about 0.000001 apart, so
  // 12.0000001 is the same single as 12, while 12.01 is another.
  const Case cases[] = {
      {"expect Modulo1.TargetSymbol 0", 0},
      {"expect Modulo1.TargetSymbol 0.0000000001", 1},  // a whole number has no tolerance
      {"expect Modulo1.PrizePool 0.00001", 1},          // nor has money
      {"expect Form1.Command1.TabIndex 1", 0},
      {"expect Form1.Command1.TabIndex 1.000001", 1},
      {"expect Form1.Text1.FontSize 12.0000001", 0},  // a single holds no more digits
      {"expect Form1.Text1.FontSize 12.01", 1},
  };
  for (const Case& c : cases) {
    const auto o = runScript(std::string("start\n") + c.expectation + "\n");
    EXPECT_EQ(o.code, c.code) << c.expectation << "\n" << o.err;
  }
}

TEST(Script, AFolderForAScenarioOrAFileForTheDataFolderIsReportedNotFatal) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  const auto dir = std::filesystem::temp_directory_path() / "girolandia-script-test-args";
  std::filesystem::create_directories(dir);
  // The file holds a valid scenario, so when it is run below with a bad data folder, only that
  // folder can be the reason for the 2.
  const auto file = dir / "plain-file";
  { std::ofstream(file) << "start\n"; }

  std::ostringstream out, err;
  EXPECT_EQ(script::runScenarioFile(registry, dir, {}, out, err), 2);
  EXPECT_NE(err.str().find("not a scenario file"), std::string::npos) << err.str();
  EXPECT_EQ(script::runScenarioFile(registry, dir / "missing.scenario", {}, out, err), 2);

  script::Options onAFile;
  onAFile.dataDir = file;
  // Emptied so that the next search cannot be satisfied by a message left from the two calls
  // above.
  err.str("");
  EXPECT_EQ(script::runScenarioFile(registry, file, onAFile, out, err), 2);
  EXPECT_NE(err.str().find("not a folder"), std::string::npos) << err.str();
  std::filesystem::remove_all(dir);
}

// "~" matches a regular expression in time and stack that grow with the
// text, not beyond it: a long text is matched, a bad pattern is reported.
TEST(Script, RegularExpressionsOverLongTextsAreMatchedNotFatal) {
  const std::string a(60000, 'a');
  struct Case {
    std::string text, pattern;
    int code;
  };
  // Code 1 means the pattern was built and found no match; 2 means it could not be built. The 5000
  // letters under "(a|a)*c" have two choices for each letter, 2 to the power 5000 paths for a
  // matcher that tries them one by one.
  const Case cases[] = {
      {a, "^a*$", 0},
      {a, "^(a|b)+$", 0},
      {a, "b", 1},
      {a + "b", "^(a|a)*b$", 0},
      {std::string(5000, 'a'), "^(a|a)*c$", 1},  // backtracking would never end
      {a, "a{70000}", 2},                        // too large to build
      {"x", "(", 2},
  };
  for (const Case& c : cases) {
    // The text and the pattern go between quotes unescaped, so a new case must not contain a quote
    // or a line break.
    const auto o = runScript("start\ntype Form1.Text1 \"" + c.text + "\"\nexpect Form1.Text1.Text ~ \"" + c.pattern +
                             "\"\n");
    // A message may repeat the 60000 letters, so only its first 300 bytes are printed.
    EXPECT_EQ(o.code, c.code) << c.pattern << "\n" << o.err.substr(0, 300);
  }
}
