// Sequential text files: the print form of numbers, the reading rule, and
// whole-file reads and saves on drive C.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/sequential_file.h"
#include "stock_test_drive.h"

namespace {

using stock_testing::TempDrive;
namespace fs = std::filesystem;

// Checks the reading and writing of text files from the form of one number up to whole files under
// a temporary root that stands for drive C. The first two tests work in memory, on printForm and
// on a SequentialReader over given lines. The others go through the fixture, which puts raw bytes
// on disk and reads them back either as values, with a status, a position and a stamp, or as bare
// lines. A read that stops early keeps the values it has already handed over.
TEST(SequentialFile, NumbersTakeABlankOrAMinusBeforeAndABlankAfter) {
  const std::pair<long long, const char*> cases[] = {
      {5, " 5 "}, {0, " 0 "}, {-3, "-3 "}, {34000, " 34000 "}, {-32768, "-32768 "}, {999999, " 999999 "},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(forms::printForm(v), text) << v;
}

TEST(SequentialFile, ValuesEndAtACommaOrTheLineEndWithoutBlanksBeforeOrQuotes) {
  // Eight lines give ten values: "a,b" gives two, and "x," gives "x" and an empty one. Blanks
  // before a value go and blanks after it stay, so " 5 " comes back as "5 ".
  const std::vector<std::string> lines = {" 5 ", "-3 ", "", "  Eni", "a,b", "\"Fiat\"", "x,", "last"};
  forms::SequentialReader r(lines);
  std::vector<std::string> got;
  std::string v;
  while (r.next(v)) got.push_back(v);
  // A comma at the end of a line leaves one empty value after it.
  EXPECT_EQ(got, (std::vector<std::string>{"5 ", "-3 ", "", "Eni", "a", "b", "Fiat", "x", "", "last"}));
  // The loop above has already met the end once; a further call must report it again and not start
  // over.
  EXPECT_FALSE(r.next(v));
}

class SequentialFileOnDrive : public TempDrive {
 protected:
  // The first count values, or the status that stopped them.
  forms::ReadValues read(const char* path, std::size_t count, std::vector<std::string>& into,
                         forms::Split split = forms::Split::Values) {
    // Emptied first, because the tests pass one vector to several reads.
    into.clear();
    // Returning true accepts each value, so here a read can end only by its count or by the file
    // itself.
    return forms::readValues(forms::DriveC(root), path, count, split, [&](std::size_t, std::string& v) {
      into.push_back(v);
      return true;
    });
  }
  // LineReader works below the reading rule: the blanks before a value are still there, as in " 5
  // ".
  std::vector<std::string> lines(const std::string& bytes) {
    put("Quendri/x.dat", bytes);
    forms::InputFile in = forms::DriveC(root).open("c:\\Quendri\\x.dat");
    forms::LineReader r(in);
    std::vector<std::string> out;
    std::string line;
    while (r.next(line)) out.push_back(line);
    return out;
  }
};

TEST_F(SequentialFileOnDrive, ARoundTripGivesBackEveryValueAndEndsEachLineWithCrLf) {
  forms::DriveC drive(root);
  // The folder has to exist before the save, which otherwise ends in NoFolder.
  fs::create_directories(root / "Quendri");
  forms::SequentialWriter w;
  w.number(7);
  w.number(-12);
  w.text("");
  w.text("Banca Uno");
  ASSERT_TRUE(w.save(drive, "c:\\Quendri\\x.dat", {}).saved());
  EXPECT_EQ(bytes("Quendri/x.dat"), " 7 \r\n-12 \r\n\r\nBanca Uno\r\n");
  std::vector<std::string> got;
  // The path differs from the saved one in the case of its letters and must still find the file.
  const auto r = read("c:\\quendri\\X.DAT", 4, got);
  ASSERT_EQ(r.status, forms::ReadStatus::Ok);
  EXPECT_EQ(got, (std::vector<std::string>{"7 ", "-12 ", "", "Banca Uno"}));
}

TEST_F(SequentialFileOnDrive, ReadsTakeTheValuesAskedForAndTellMissingFromShort) {
  put("Quendri/x.dat", " 1 \n 2 \r\n 3 \r\n 4 \r\n");  // a bare LF reads as well
  std::vector<std::string> got;
  EXPECT_EQ(read("c:\\Quendri\\x.dat", 3, got).status, forms::ReadStatus::Ok);
  EXPECT_EQ(got, (std::vector<std::string>{"1 ", "2 ", "3 "}));
  const auto four = read("c:\\Quendri\\x.dat", 5, got);
  EXPECT_EQ(four.status, forms::ReadStatus::Short);
  // For a short file the position is the number of values it holds, 4 of the 5 asked for; for a
  // refused or too long value it is that value's own number.
  EXPECT_EQ(four.at, 4u);
  EXPECT_EQ(read("c:\\Quendri\\none.dat", 1, got).status, forms::ReadStatus::Missing);
  EXPECT_EQ(read("c:\\Nowhere\\x.dat", 1, got).status, forms::ReadStatus::Missing);
  // A value the caller cannot use stops the reading there.
  const auto refused = forms::readValues(forms::DriveC(root), "c:\\Quendri\\x.dat", 4, forms::Split::Values,
                                         [](std::size_t n, std::string&) { return n != 2; });
  EXPECT_EQ(refused.status, forms::ReadStatus::Refused);
  EXPECT_EQ(refused.at, 2u);
}

// The last line end opens no further line: "\r\n\r\n" is two empty lines, and an empty file has
// none.
TEST_F(SequentialFileOnDrive, LinesEndAtLfTheirCrsDroppedAndAByteOrderMarkIsSkipped) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\r\nb\r\r\n", {"a", "b"}},
      {"a\nb", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"\xEF\xBB\xBF 5 \r\nx\r\n", {" 5 ", "x"}},
      {"x\xEF\xBB\xBF\r\n", {"x\xEF\xBB\xBF"}},  // only at the start
      {"", {}},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(lines(bytes), expected) << bytes;
}

TEST_F(SequentialFileOnDrive, ReadingStopsAtWhatTheFormatNeeds) {
  // Three values, then 8 MB that no reading of three values looks at.
  put("Quendri/x.dat", " 1 \r\n 2 \r\n 3 \r\n" + std::string(8 << 20, '\n'));
  std::vector<std::string> got;
  const auto r = read("c:\\Quendri\\x.dat", 3, got);
  EXPECT_EQ(r.status, forms::ReadStatus::Ok);
  // The stamp shows how far the reading went: at most kMaxLine of a file of more than 8388608
  // bytes, so it cannot cover the whole file.
  EXPECT_LE(r.stamp.hashed, static_cast<std::int64_t>(forms::kMaxLine));
  EXPECT_FALSE(r.stamp.wholeHashed());

  // A line longer than any value stops the reading at that line.
  put("Quendri/x.dat", " 1 \r\n" + std::string(8 << 20, 'x') + "\r\n 3 \r\n");
  const auto tooLong = read("c:\\Quendri\\x.dat", 3, got);
  EXPECT_EQ(tooLong.status, forms::ReadStatus::TooLong);
  EXPECT_EQ(tooLong.at, 2u);
  EXPECT_LE(tooLong.stamp.hashed, static_cast<std::int64_t>(3 * forms::kMaxLine));
}

TEST_F(SequentialFileOnDrive, ALineOfTheLongestLengthReadsWhateverItsLineEnd) {
  const std::string longest(forms::kMaxLine, 'n');
  // The limit counts the text without its line end, and up to two CRs before the LF belong to that
  // end. A third CR, or a CR with text after it, makes the line too long.
  const std::pair<std::string, forms::ReadStatus> cases[] = {
      {longest + "\r\n", forms::ReadStatus::Ok},
      {longest + "\r\r\n", forms::ReadStatus::Ok},
      {longest + "\n", forms::ReadStatus::Ok},
      {longest, forms::ReadStatus::Ok},
      {longest + "\r", forms::ReadStatus::Ok},
      {longest + "n\r\n", forms::ReadStatus::TooLong},
      {longest + "\rn\r\n", forms::ReadStatus::TooLong},
      {longest + "\r\r\r\n", forms::ReadStatus::TooLong},
  };
  for (const auto& [line, status] : cases) {
    // A CR LF follows each case, so a case that already ends in LF leaves an empty line as the
    // third value, while the bare longest line leaves "3 ". Only the count and the second value
    // are the same for all the readable cases.
    put("Quendri/x.dat", " 1 \r\n" + line + "\r\n 3 \r\n");
    std::vector<std::string> got;
    const auto r = read("c:\\Quendri\\x.dat", 3, got);
    EXPECT_EQ(r.status, status) << line.size();
    if (status == forms::ReadStatus::Ok) {
      ASSERT_EQ(got.size(), 3u);
      EXPECT_TRUE(got[1] == longest) << got[1].size();
    } else {
      EXPECT_EQ(r.at, 2u);
    }
  }
}

TEST_F(SequentialFileOnDrive, InAOneValueALineFileACommaIsNoSecondValue) {
  put("Quendri/x.dat", " 1 \r\n1,2\r\n 3 \r\n");
  std::vector<std::string> got;
  const auto r = read("c:\\Quendri\\x.dat", 3, got, forms::Split::Lines);
  // The result names the line and carries its whole text; the value before it has already been
  // handed over.
  EXPECT_EQ(r.status, forms::ReadStatus::TwoValues);
  EXPECT_EQ(r.at, 2u);
  EXPECT_EQ(r.text, "1,2");
  EXPECT_EQ(got, (std::vector<std::string>{"1 "}));
  put("Quendri/x.dat", " 1 \r\n\"2\"\r\n  3 \r\n");
  EXPECT_EQ(read("c:\\Quendri\\x.dat", 3, got, forms::Split::Lines).status, forms::ReadStatus::Ok);
  // Reading by lines still takes off the quotes and the blanks before a value.
  EXPECT_EQ(got, (std::vector<std::string>{"1 ", "2", "3 "}));
}

TEST_F(SequentialFileOnDrive, ASaveIntoAMissingFolderFailsUntilTheFolderIsMade) {
  forms::DriveC drive(root);
  forms::SequentialWriter w;
  w.number(1);
  // The failed save leaves the writer's number in place, so the same writer can save again once
  // makeFolder has made both levels of the path.
  EXPECT_EQ(w.save(drive, "c:\\vantalia\\personale2\\personale2.dat", {}).status, forms::SaveStatus::NoFolder);
  EXPECT_FALSE(fs::exists(root / "vantalia"));
  ASSERT_TRUE(drive.makeFolder("c:\\vantalia\\personale2"));
  EXPECT_TRUE(w.save(drive, "c:\\vantalia\\personale2\\personale2.dat", {}).saved());
  EXPECT_EQ(bytes("vantalia/personale2/personale2.dat"), " 1 \r\n");
  // A file in the folder's place cannot become a folder.
  put("blocked", "x");
  int error = 0;
  EXPECT_FALSE(drive.makeFolder("c:\\blocked", &error));
  EXPECT_NE(error, 0);
}

}  // namespace
