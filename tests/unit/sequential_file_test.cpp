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

TEST(SequentialFile, NumbersTakeABlankOrAMinusBeforeAndABlankAfter) {
  const std::pair<long long, const char*> cases[] = {
      {5, " 5 "}, {0, " 0 "}, {-3, "-3 "}, {34000, " 34000 "}, {-32768, "-32768 "}, {999999, " 999999 "},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(forms::printForm(v), text) << v;
}

TEST(SequentialFile, ValuesEndAtACommaOrTheLineEndWithoutBlanksBeforeOrQuotes) {
  const std::vector<std::string> lines = {" 5 ", "-3 ", "", "  Eni", "a,b", "\"Fiat\"", "x,", "last"};
  forms::SequentialReader r(lines);
  std::vector<std::string> got;
  std::string v;
  while (r.next(v)) got.push_back(v);
  // A comma at the end of a line leaves one empty value after it.
  EXPECT_EQ(got, (std::vector<std::string>{"5 ", "-3 ", "", "Eni", "a", "b", "Fiat", "x", "", "last"}));
  EXPECT_FALSE(r.next(v));
}

class SequentialFileOnDrive : public TempDrive {};

TEST_F(SequentialFileOnDrive, ARoundTripGivesBackEveryValueAndEndsEachLineWithCrLf) {
  forms::DriveC drive(root);
  fs::create_directories(root / "Quendri");
  forms::SequentialWriter w;
  w.number(7);
  w.number(-12);
  w.text("");
  w.text("Banca Uno");
  ASSERT_TRUE(w.save(drive, "c:\\Quendri\\x.dat"));
  EXPECT_EQ(bytes("Quendri/x.dat"), " 7 \r\n-12 \r\n\r\nBanca Uno\r\n");
  const auto r = forms::readValues(drive, "c:\\quendri\\X.DAT", 4);
  ASSERT_EQ(r.status, forms::ReadStatus::Ok);
  EXPECT_EQ(r.values, (std::vector<std::string>{"7 ", "-12 ", "", "Banca Uno"}));
}

TEST_F(SequentialFileOnDrive, ReadsTakeTheValuesAskedForAndTellMissingFromShort) {
  forms::DriveC drive(root);
  put("Quendri/x.dat", " 1 \n 2 \r\n 3 \r\n 4 \r\n");  // a bare LF reads as well
  const auto extra = forms::readValues(drive, "c:\\Quendri\\x.dat", 3);
  EXPECT_EQ(extra.status, forms::ReadStatus::Ok);
  EXPECT_EQ(extra.values, (std::vector<std::string>{"1 ", "2 ", "3 "}));
  EXPECT_EQ(forms::readValues(drive, "c:\\Quendri\\x.dat", 5).status, forms::ReadStatus::Short);
  EXPECT_EQ(forms::readValues(drive, "c:\\Quendri\\none.dat", 1).status, forms::ReadStatus::Missing);
  EXPECT_EQ(forms::readValues(drive, "c:\\Nowhere\\x.dat", 1).status, forms::ReadStatus::Missing);
}

TEST_F(SequentialFileOnDrive, ASaveIntoAMissingFolderFailsUntilTheFolderIsMade) {
  forms::DriveC drive(root);
  forms::SequentialWriter w;
  w.number(1);
  EXPECT_FALSE(w.save(drive, "c:\\vantalia\\personale2\\personale2.dat"));
  EXPECT_FALSE(fs::exists(root / "vantalia"));
  ASSERT_TRUE(drive.makeFolder("c:\\vantalia\\personale2"));
  EXPECT_TRUE(w.save(drive, "c:\\vantalia\\personale2\\personale2.dat"));
  EXPECT_EQ(bytes("vantalia/personale2/personale2.dat"), " 1 \r\n");
  // A file in the folder's place cannot become a folder.
  put("blocked", "x");
  EXPECT_FALSE(drive.makeFolder("c:\\blocked"));
}

}  // namespace
