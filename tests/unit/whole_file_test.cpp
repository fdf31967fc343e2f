// A file read whole, within a bound, and one written whole by the program
// itself: what was there before is gone, and a write that fails answers the
// system's cause.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "forms/whole_file.h"
#include "stock_test_drive.h"

namespace {

namespace fs = std::filesystem;

using WholeFileWrite = stock_testing::TempDrive;
using WholeFileRead = stock_testing::TempDrive;

// The bytes are read into room taken once, the step past the end included:
// a large file (a quiz picture of 40 MB) never takes twice its size, not
// even for a moment. A file at the bound is read; one past it is not.
TEST_F(WholeFileRead, ReadsTheFileIntoRoomTakenOnce) {
  constexpr std::size_t kSize = 4u << 20;
  put("large.jpg", std::string(kSize, 'x'));
  struct Case {
    std::uintmax_t bound;
    forms::WholeFileState state;
  };
  for (const Case& c : {Case{kSize + 1000000, forms::WholeFileState::Read}, Case{kSize, forms::WholeFileState::Read},
                        Case{kSize - 1, forms::WholeFileState::TooLarge}}) {
    SCOPED_TRACE(c.bound);
    const forms::WholeFile file = forms::readWholeFile(root / "large.jpg", c.bound);
    EXPECT_EQ(file.state, c.state);
    if (c.state != forms::WholeFileState::Read) continue;
    EXPECT_EQ(file.bytes.size(), kSize);
    EXPECT_LE(file.bytes.capacity(), kSize + 65536);
  }
}

TEST_F(WholeFileWrite, ReplacesWhatWasThereOrAnswersTheCause) {
  put("longer.png", std::string(1000, 'x'));
  fs::create_directories(root / "folder.png");
  fs::create_symlink(root / "target.png", root / "link.png");
  struct Case {
    fs::path path;
    int error;
  };
  std::vector<Case> cases = {
      {root / "new.png", 0},
      {root / "longer.png", 0},
      {root / "link.png", 0},
      {root / "folder.png", EISDIR},
      {root / "missing" / "x.png", ENOENT},
      {root / "longer.png" / "x.png", ENOTDIR},
  };
  if (::access("/dev/full", W_OK) == 0) cases.push_back({"/dev/full", ENOSPC});
  const std::string picture = "\x89PNG\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_EQ(forms::writeWholeFile(c.path, picture), c.error);
    if (c.error == 0) {
      EXPECT_EQ(bytes(fs::relative(c.path, root).string()), picture);
    }
  }
  // Written through the link, into the file it names.
  EXPECT_EQ(bytes("target.png"), picture);
}

}  // namespace
