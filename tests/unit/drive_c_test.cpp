#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "forms/drive_c.h"

namespace fs = std::filesystem;

class DriveCTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("girolandia-drive-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "Quendri");
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(DriveCTest, MapsPathsWithoutRegardToCase) {
  forms::DriveC c(root);
  { std::ofstream(root / "Quendri" / "Borsa.dat") << "1\r\n"; }
  EXPECT_EQ(c.map("c:\\quendri\\BORSA.DAT"), root / "Quendri" / "Borsa.dat");
  EXPECT_EQ(c.map("C:/Quendri/borsa.dat"), root / "Quendri" / "Borsa.dat");
  EXPECT_TRUE(c.fileExists("c:\\QUENDRI\\borsa.dat"));
  EXPECT_TRUE(c.folderExists("c:\\quendri"));
  // A name not there yet keeps its spelling.
  EXPECT_EQ(c.map("c:\\quendri\\Ftse.dat"), root / "Quendri" / "Ftse.dat");
}

TEST_F(DriveCTest, RefusesPathsOffDriveCOrOutOfTheFolder) {
  forms::DriveC c(root);
  EXPECT_FALSE(c.map("d:\\x.dat"));
  EXPECT_FALSE(c.map("Quendri\\x.dat"));
  EXPECT_FALSE(c.map("c:\\..\\etc\\passwd"));
  EXPECT_FALSE(c.map("c:\\Quendri\\..\\..\\x"));
}

TEST_F(DriveCTest, WritesWholeFilesWithCrLfAndReadsThemBack) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.writeLines("c:\\quendri\\borsa.dat", {" 7 ", "", "ABC"}));
  std::ifstream in(root / "Quendri" / "borsa.dat", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, " 7 \r\n\r\nABC\r\n");
  const auto lines = c.readLines("c:\\Quendri\\Borsa.dat");
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{" 7 ", "", "ABC"}));
}

TEST_F(DriveCTest, ASaveReplacesTheOldFileWholeAndLeavesNoTemporaryBehind) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.writeLines("c:\\quendri\\borsa.dat", std::vector<std::string>(1080, " 5 ")));
  ASSERT_TRUE(c.writeLines("c:\\quendri\\borsa.dat", {"1"}));
  EXPECT_EQ(c.readLines("c:\\quendri\\borsa.dat"), (std::vector<std::string>{"1"}));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / "Quendri")) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(DriveCTest, AMissingFolderOrFileIsReportedAndNothingIsCreated) {
  forms::DriveC c(root);
  EXPECT_FALSE(c.readLines("c:\\quendri\\none.dat"));
  EXPECT_FALSE(c.writeLines("c:\\vantalia\\mib30\\mib30.dat", {"1"}));
  EXPECT_FALSE(fs::exists(root / "vantalia"));
}
