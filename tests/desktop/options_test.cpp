// The command line, the data folder's check at start and the web addresses
// of the settings file, each read as the user wrote them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "desktop/options.h"
#include "desktop/services.h"

using desktop::CommandLine;
using Action = desktop::CommandLine::Action;

TEST(CommandLine, OptionsAreTakenAndEmptyOrMissingValuesRefused) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::string error;  // part of the message
    desktop::Options options;
  };
  const Case cases[] = {
      {{}, Action::Run, "", {}},
      {{"--open", "Form24", "--data-dir", "/tmp/c", "--screenshot", "x.png"}, Action::Run, "", {"Form24", "/tmp/c", "x.png"}},
      {{"-platform", "offscreen", "--open", "Form61"}, Action::Run, "", {"Form61", "", ""}},
      {{"--screenshot", ""}, Action::Refuse, "--screenshot needs a value, not an empty one", {}},
      {{"--open", ""}, Action::Refuse, "--open needs a value, not an empty one", {}},
      {{"--data-dir", ""}, Action::Refuse, "--data-dir needs a value, not an empty one", {}},
      {{"--open", "Form24", "--data-dir"}, Action::Refuse, "--data-dir needs a value", {}},
      {{"--shot", "x.png"}, Action::Refuse, "unknown option --shot", {}},
      {{"--open", "Form24", "--help"}, Action::Help, "", {}},
      {{"--version", "--bogus"}, Action::Version, "", {}},
      {{"--open", "Form999"}, Action::Refuse, "there is no window Form999", {}},
      {{"--open", "form24"}, Action::Refuse, "there is no window form24", {}},
      {{"--open", "Form999", "--help"}, Action::Help, "", {}},
  };
  const auto isWindow = [](std::string_view name) { return name == "Form24" || name == "Form61"; };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += "[" + a + "] ";
    SCOPED_TRACE(shown);
    const CommandLine line = desktop::parseCommandLine(c.args, isWindow);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.error, c.error);
    if (c.action != Action::Run) continue;
    EXPECT_EQ(line.options.open, c.options.open);
    EXPECT_EQ(line.options.dataDir, c.options.dataDir);
    EXPECT_EQ(line.options.screenshot, c.options.screenshot);
  }
}

TEST(DataFolder, AFileAMissingOrAnUnreadableFolderIsNamed) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  fs::create_directories(root / "c");
  fs::create_directories(root / "locked");
  std::ofstream(root / "file") << "x";
  fs::permissions(root / "locked", fs::perms::none);
  struct Case {
    fs::path path;
    std::optional<std::string> problem;
  };
  std::vector<Case> cases = {
      {root / "c", std::nullopt},
      {root / "missing", "the data folder " + (root / "missing").string() + " does not exist"},
      {root / "file", "the data folder " + (root / "file").string() + " is not a folder"},
      {root / "file" / "c", "the data folder " + (root / "file" / "c").string() + " does not exist"},
  };
  // The superuser reads any folder.
  if (::geteuid() != 0)
    cases.push_back({root / "locked", "the data folder " + (root / "locked").string() + " cannot be read"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(desktop::dataDirProblem(c.path), c.problem);
  }
  fs::permissions(root / "locked", fs::perms::owner_all);
}

TEST(WebSettings, AddressesAreUsedExactlyAsWritten) {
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
  EXPECT_EQ(s.warnings[0], "line 2: no \"=\" in \"organiser https://www.example.it/\"");
  EXPECT_EQ(s.warnings[1], "line 3: unknown key \"organizer\" in [web]");
  EXPECT_EQ(s.addresses.organiser, forms::WebAddresses{}.organiser);
  EXPECT_EQ(s.addresses.maker, "https://maker.example/");
}
