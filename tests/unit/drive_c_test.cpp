// Drive C: paths mapped below the data folder, files opened only as what
// they are, and saves that replace a file whole, only while it is the one
// read, with real second processes for two copies, a crash and a pipe.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "forms/drive_c.h"
#include "stock_test_drive.h"

namespace {

namespace fs = std::filesystem;
using stock_testing::ChildResult;
using stock_testing::inChild;

// Runs the drive C: layer against a temporary folder: mapping paths, opening, reading lines and
// saving by whole replacement. The stamp ties the save tests together: it is taken from a file
// after reading it, replace refuses with Changed when the file no longer matches it, and a save
// that succeeds answers the stamp for the next one. An empty stamp stands for a file that was
// absent. Work that may hang, be killed or change process limits runs in a child process.
constexpr const char* kBorsa = "c:\\Quendri\\borsa.dat";

class DriveCTest : public stock_testing::TempDrive {
 protected:
  // The base goes first, since the paths below are built from its root.
  void SetUp() override {
    TempDrive::SetUp();
    at = root / "Quendri" / "borsa.dat";
    fs::create_directories(root / "Quendri");
  }
  // An empty folder for the next case of a table.
  void emptyFolder() {
    fs::remove_all(root / "Quendri");
    fs::create_directories(root / "Quendri");
  }
  // Reads to the end before asking, so that the stamp speaks for the whole content. A file that is
  // absent gives a stamp whose present is false, which a later save takes to mean that none may be
  // there.
  forms::FileStamp stampNow(const forms::DriveC& c, const char* path = kBorsa) {
    forms::InputFile in = c.open(path);
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) > 0) {
    }
    return in.stamp();
  }
  // n lines of the same text: a file whose every line tells who wrote it.
  static std::string version(const std::string& tag, int n = 1080) {
    std::string out;
    for (int i = 0; i < n; ++i) out += tag + "\r\n";
    return out;
  }
  fs::path at;  // where c:\Quendri\borsa.dat lies

  // Whole when every line is the same and there are 1080 of them.
  static bool whole(const std::string& text) {
    // Asking for the final line end first catches a text cut inside its last line, and makes sure
    // that the search below finds a match.
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) return false;
    const std::string first = text.substr(0, text.find("\r\n") + 2);
    // The length must be 1080 times that of the first line; the text is then rebuilt from that
    // line's tag and compared, so lines of two savers mixed together fail even when their lengths
    // agree.
    return text.size() == first.size() * 1080 && version(first.substr(0, first.size() - 2)) == text;
  }
};

TEST_F(DriveCTest, MapsPathsWithoutRegardToCase) {
  forms::DriveC c(root);
  { std::ofstream(root / "Quendri" / "Borsa.dat") << "1\r\n"; }
  // The answer carries the spelling on the disk, not the one asked for, in the folder as well as
  // in the file name.
  EXPECT_EQ(c.map("c:\\quendri\\BORSA.DAT"), root / "Quendri" / "Borsa.dat");
  EXPECT_EQ(c.map("C:/Quendri/borsa.dat"), root / "Quendri" / "Borsa.dat");
  EXPECT_TRUE(c.fileExists("c:\\QUENDRI\\borsa.dat"));
  EXPECT_TRUE(c.folderExists("c:\\quendri"));
  // A name not there yet keeps its spelling.
  EXPECT_EQ(c.map("c:\\quendri\\Ftse.dat"), root / "Quendri" / "Ftse.dat");
  // A link to nothing is an entry all the same.
  fs::create_symlink(root / "none", root / "Quendri" / "Gone.dat");
  EXPECT_EQ(c.map("c:\\quendri\\GONE.dat"), root / "Quendri" / "Gone.dat");
}

TEST_F(DriveCTest, RefusesPathsOffDriveCOrOutOfTheFolder) {
  forms::DriveC c(root);
  EXPECT_FALSE(c.map("d:\\x.dat"));
  EXPECT_FALSE(c.map("Quendri\\x.dat"));
  EXPECT_FALSE(c.map("c:\\..\\etc\\passwd"));
  // The first step up only returns to the root; the second would leave it.
  EXPECT_FALSE(c.map("c:\\Quendri\\..\\..\\x"));
  EXPECT_EQ(c.open("d:\\x.dat").problem(), forms::FileProblem::NotOnDrive);
}

TEST_F(DriveCTest, ASaveWritesTheWholeFileWithCrLfAndReplacesItWithNothingLeftBeside) {
  forms::DriveC c(root);
  const forms::SaveOutcome first = c.replace("c:\\quendri\\borsa.dat", " 7 \r\n\r\nABC\r\n", {});
  ASSERT_EQ(first.status, forms::SaveStatus::Saved);
  // Blanks around a value and empty lines survive the round trip, and the closing line end adds no
  // further line.
  EXPECT_EQ(c.readLines("c:\\Quendri\\Borsa.dat"), (std::vector<std::string>{" 7 ", "", "ABC"}));
  // The stamp a save answers is the new file's: the next save goes through.
  EXPECT_EQ(first.stamp, stampNow(c));
  ASSERT_EQ(c.replace(kBorsa, "1\r\n", first.stamp).status, forms::SaveStatus::Saved);
  EXPECT_EQ(c.readLines(kBorsa), (std::vector<std::string>{"1"}));
  EXPECT_EQ(entries("Quendri"), 1);
}

TEST_F(DriveCTest, AMissingFolderIsReportedAndNothingIsCreated) {
  forms::DriveC c(root);
  EXPECT_FALSE(c.readLines("c:\\quendri\\none.dat"));
  EXPECT_EQ(c.open("c:\\quendri\\none.dat").problem(), forms::FileProblem::Missing);
  // An open answers Missing for an absent folder just as for an absent file; only the save below
  // tells the two apart.
  EXPECT_EQ(c.open("c:\\vantalia\\mib30\\mib30.dat").problem(), forms::FileProblem::Missing);
  EXPECT_EQ(c.replace("c:\\vantalia\\mib30\\mib30.dat", "1\r\n", {}).status, forms::SaveStatus::NoFolder);
  EXPECT_FALSE(fs::exists(root / "vantalia"));
}

TEST_F(DriveCTest, TwoCopiesSavingAtOnceLeaveAReaderOnlyWholeFiles) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.replace(kBorsa, version("start"), {}).saved());
  // Each copy reads the file and saves its own version of it, over and over.
  const auto copy = [&](const std::string& tag) {
    // The tag is captured by value because the parameter is gone by the time the inner function
    // runs; the rest lives in the test's own frame.
    return [&, tag] {
      int saved = 0;
      // The stamp is taken anew for each save, so a save is refused only when the other copy gets
      // in between this read and this save.
      for (int i = 0; i < 300; ++i)
        saved += c.replace(kBorsa, version(tag + std::to_string(i)), stampNow(c)).saved() ? 1 : 0;
      return std::to_string(saved);
    };
  };
  std::vector<pid_t> copies;
  int results[2];
  for (int k = 0; k < 2; ++k) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    results[k] = fds[0];
    const pid_t pid = ::fork();
    // The alarm ends a child that hangs, so the parent's loop cannot wait for ever. The child
    // leaves through _exit, which skips the exit handlers and the fixture's clean-up it inherited
    // from the parent.
    if (pid == 0) {
      ::alarm(60);
      const std::string n = copy(k == 0 ? "a" : "b")();
      [[maybe_unused]] const ssize_t w = ::write(fds[1], n.data(), n.size());
      ::_exit(0);
    }
    ::close(fds[1]);
    copies.push_back(pid);
  }
  int reads = 0, torn = 0;
  for (bool running = true; running;) {
    // A plain stream reads the file, outside the layer under test and without any lock, so only a
    // replacement in one step can keep this reader from seeing a mixture.
    std::ifstream in(root / "Quendri" / "borsa.dat", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ++reads;
    if (!whole(text)) ++torn;
    // A wait with WNOHANG answers 0 while the child still runs. One already collected answers -1
    // in later rounds and so counts as ended.
    running = false;
    for (pid_t p : copies) running = running || ::waitpid(p, nullptr, WNOHANG) == 0;
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  // Both copies got saves through; the others were refused, the file having
  // changed since they read it.
  for (int fd : results) {
    // Zero-filled and read one byte short, so the number always ends in a terminator for atoi.
    char buffer[16] = {};
    EXPECT_GT(::read(fd, buffer, sizeof buffer - 1), 0);
    EXPECT_GT(std::atoi(buffer), 0);
    ::close(fd);
  }
  EXPECT_TRUE(whole(bytes("Quendri/borsa.dat")));
  EXPECT_EQ(entries("Quendri"), 1);
}

TEST_F(DriveCTest, ASaveKilledHalfWayLeavesAWholeFileAndItsTemporaryGoesAtTheNextSave) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.replace(kBorsa, version("start"), {}).saved());
  // The kill comes after 2 ms in round 0 and 30.5 ms in round 19, so that it falls at different
  // points of a save.
  for (int round = 0; round < 20; ++round) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Saves without end until killed. The 20000 lines lengthen each write and tell a child's
      // file from the 1080 lines of the start.
      for (int i = 0;; ++i) c.replace(kBorsa, version("k" + std::to_string(i), 20000), stampNow(c));
    }
    ::usleep(static_cast<useconds_t>(2000 + 1500 * round));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    const std::string text = bytes("Quendri/borsa.dat");
    const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_TRUE(lines == 1080 || lines == 20000) << lines << " lines after kill " << round;
  }
  // If a killed copy's hold on the folder outlived it, this save would be refused as Busy.
  ASSERT_TRUE(c.replace(kBorsa, version("end"), stampNow(c)).saved());
  EXPECT_TRUE(whole(bytes("Quendri/borsa.dat")));
  EXPECT_EQ(entries("Quendri"), 1);
}

TEST_F(DriveCTest, AFileSwappedForAPipeBetweenLookAndOpenNeverHangsTheReader) {
  forms::DriveC c(root);
  const pid_t swapper = ::fork();
  if (swapper == 0) {
    ::alarm(30);
    // Both kinds are made under other names and renamed onto the path, so once the first is in
    // place the path is never empty: it holds either a pipe or a file.
    const std::string fifo = (root / "Quendri" / "f").string(), file = (root / "Quendri" / "r").string();
    for (;;) {
      ::mkfifo(fifo.c_str(), 0644);
      ::rename(fifo.c_str(), at.c_str());
      std::ofstream(file) << "1\r\n";
      ::rename(file.c_str(), at.c_str());
    }
  }
  // Opening a pipe for reading blocks while nobody writes to it. In a child with a time limit such
  // a hang becomes a failed check instead of stopping the whole test run.
  const ChildResult r = inChild([&] {
    int files = 0;
    for (int i = 0; i < 20000; ++i) files += c.readLines(kBorsa) ? 1 : 0;
    return std::to_string(files);
  }, 20);
  ::kill(swapper, SIGKILL);
  ::waitpid(swapper, nullptr, 0);
  ASSERT_TRUE(r.finished) << "the reader hung in an open";
  // At least one read must have met the regular file, or the loop would have tried nothing but
  // pipes.
  EXPECT_GT(std::stoi(r.said), 0);
}

TEST_F(DriveCTest, AnOpenSaysWhatStandsInTheFilesPlace) {
  using P = forms::FileProblem;
  const forms::DriveC c(root);
  struct Case {
    const char* what;
    std::function<bool()> make;
    P problem;
  };
  const Case cases[] = {
      {"file", [&] { std::ofstream(at) << "1\r\n"; return true; }, P::None},
      {"folder", [&] { return fs::create_directory(at); }, P::Folder},
      {"pipe", [&] { return ::mkfifo(at.c_str(), 0644) == 0; }, P::Pipe},
      {"device", [&] { return ::mknod(at.c_str(), S_IFCHR | 0644, ::makedev(1, 3)) == 0; }, P::Device},
      {"link to a file",
       [&] {
         std::ofstream(root / "t.txt") << "x";
         fs::create_symlink(root / "t.txt", at);
         return true;
       },
       P::Link},
      {"dangling link", [&] { fs::create_symlink(root / "none", at); return true; }, P::DanglingLink},
      {"looping link", [&] { fs::create_symlink(at, at); return true; }, P::LoopingLink},
  };
  for (const Case& k : cases) {
    emptyFolder();
    // A case that cannot be set up is passed over: making a device node, for one, usually needs
    // privileges.
    if (!k.make()) continue;
    // The problem travels back from the child as the number of its enum value in text.
    const ChildResult r = inChild([&] { return std::to_string(static_cast<int>(c.open(kBorsa).problem())); }, 10);
    ASSERT_TRUE(r.finished) << k.what;
    EXPECT_EQ(r.said, std::to_string(static_cast<int>(k.problem))) << k.what;
  }
  fs::remove_all(root / "Quendri");
  // Here the folder itself is a file, and the answer names the folder as the place of the trouble,
  // not the file below it.
  std::ofstream(root / "Quendri") << "a file";
  const forms::InputFile f = c.open(kBorsa);
  EXPECT_EQ(f.problem(), P::FolderIsAFile);
  EXPECT_EQ(f.where(), "c:\\Quendri");
}

TEST_F(DriveCTest, ASaveGoesThroughOnlyWhileTheFileIsTheOneRead) {
  using S = forms::SaveStatus;
  const forms::DriveC c(root);
  struct Case {
    const char* what;
    bool present;                  // at the read
    std::function<void()> change;  // after it
    S status;
  };
  // Writes into the existing file, which stays the same file on the disk, while renameIn below
  // puts a different one in its place.
  const auto write = [&](const std::string& text) { std::ofstream(at, std::ios::binary) << text; };
  const auto renameIn = [&](const std::string& text) {
    std::ofstream(root / "Quendri" / "n", std::ios::binary) << text;
    fs::rename(root / "Quendri" / "n", at);
  };
  // Content decides, not time or identity: the same bytes in another file, or a later time on the
  // old one, still let the save through, while other bytes, a missing file or a folder in its
  // place refuse it.
  const Case cases[] = {
      {"untouched", true, [] {}, S::Saved},
      {"still absent", false, [] {}, S::Saved},
      {"another file put in place", true, [&] { renameIn("other\r\n"); }, S::Changed},
      {"written over in place", true, [&] { write("other\r\n"); }, S::Changed},
      {"grown", true, [&] { write("read\r\nmore\r\n"); }, S::Changed},
      {"removed", true, [&] { fs::remove(at); }, S::Changed},
      {"made where none was", false, [&] { write("new\r\n"); }, S::Changed},
      {"a folder now", true, [&] { fs::remove(at); fs::create_directory(at); }, S::Changed},
      {"the same bytes saved again", true, [&] { renameIn("read\r\n"); }, S::Saved},
      {"touched only", true, [&] { fs::last_write_time(at, fs::last_write_time(at) + std::chrono::hours(1)); },
       S::Saved},
  };
  for (const Case& k : cases) {
    emptyFolder();
    if (k.present) write("read\r\n");
    // Taken between the set-up and the change, as a program would that read the file before
    // somebody else touched it.
    const forms::FileStamp read = stampNow(c);
    ASSERT_EQ(read.present, k.present) << k.what;
    k.change();
    // Kept so that a refused save can be shown to have left the other writer's bytes alone. Where
    // a folder or nothing stands there, no bytes are compared.
    const std::string before = fs::is_regular_file(at) ? bytes("Quendri/borsa.dat") : "";
    const forms::SaveOutcome out = c.replace(kBorsa, "saved\r\n", read);
    EXPECT_EQ(out.status, k.status) << k.what;
    if (k.status == S::Saved) {
      EXPECT_EQ(bytes("Quendri/borsa.dat"), "saved\r\n") << k.what;
    } else if (fs::is_regular_file(at)) {
      EXPECT_EQ(bytes("Quendri/borsa.dat"), before) << k.what;
    }
    // The folder must hold the target alone, or nothing when the target was removed and the save
    // refused; any temporary would raise the count.
    EXPECT_EQ(entries("Quendri"), fs::exists(fs::symlink_status(at)) ? 1 : 0) << k.what;
  }
}

TEST_F(DriveCTest, ASaveKeepsThePermissionsAndRefusesAReadOnlyFile) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.replace(kBorsa, "1\r\n", {}).saved());
  // A replacement is a new file, so the old mode must be carried over to it. With a usual umask of
  // 022 a fresh file would never get the group write bit of 0664.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
    fs::permissions(at, mode);
    ASSERT_TRUE(c.replace(kBorsa, "2\r\n", stampNow(c)).saved());
    EXPECT_EQ(fs::status(at).permissions(), mode);
  }
  fs::permissions(at, fs::perms(0444));
  // A rename needs write permission on the folder only, so the system itself would let a read-only
  // file be replaced; the refusal has to come from the save.
  EXPECT_EQ(c.replace(kBorsa, "3\r\n", stampNow(c)).status, forms::SaveStatus::ReadOnly);
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "2\r\n");
  EXPECT_EQ(fs::status(at).permissions(), fs::perms(0444));
}

TEST_F(DriveCTest, ASaveWaitsForAnotherCopyHoldingTheFolderAndGivesUpIfItNeverLetsGo) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.replace(kBorsa, "old\r\n", {}).saved());
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    ::alarm(30);
    const int dir = ::open((root / "Quendri").c_str(), O_RDONLY | O_DIRECTORY);
    ::flock(dir, LOCK_EX);
    // Sent only once the lock is held. The parent waits for this byte, so its save is sure to meet
    // a locked folder.
    [[maybe_unused]] const ssize_t w = ::write(ready[1], "x", 1);
    ::pause();
  }
  char x = 0;
  ASSERT_EQ(::read(ready[0], &x, 1), 1);
  EXPECT_EQ(c.replace(kBorsa, "new\r\n", stampNow(c)).status, forms::SaveStatus::Busy);
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "old\r\n");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // The system drops the lock when its holder dies, so the save refused before now goes through.
  EXPECT_TRUE(c.replace(kBorsa, "new\r\n", stampNow(c)).saved());
}

TEST_F(DriveCTest, AFolderSyncThatFailsAfterTheRenameSaysTheFileIsInPlace) {
  forms::DriveC c(root);
  // Stands in for the real sync and answers an error number, which the outcome must pass on.
  c.setFolderSync([](int) { return EIO; });
  const forms::SaveOutcome out = c.replace(kBorsa, "1\r\n", {});
  EXPECT_EQ(out.status, forms::SaveStatus::SavedUnsynced);
  EXPECT_TRUE(out.saved());
  EXPECT_EQ(out.error, EIO);
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "1\r\n");
  // The rename is done by then, so the stamp must already describe the new file and serve for a
  // next save.
  EXPECT_EQ(out.stamp, stampNow(c));
}

TEST_F(DriveCTest, AWriteThatFailsLeavesTheOldFileAndNoTemporary) {
  forms::DriveC c(root);
  ASSERT_TRUE(c.replace(kBorsa, "old\r\n", {}).saved());
  // The file size limit holds for a whole process, and a lowered hard limit cannot be raised again
  // without privileges, hence the child.
  const ChildResult r = inChild([&] {
    // Going past the limit raises this signal, which would end the process; ignored, it lets the
    // write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // 5000 lines of three bytes make 15000 bytes, so the write breaks off at the limit of 4096.
    const forms::SaveOutcome out = c.replace(kBorsa, version("x", 5000), stampNow(c));
    return std::to_string(static_cast<int>(out.status)) + " " + std::to_string(out.error);
  });
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.said, std::to_string(static_cast<int>(forms::SaveStatus::Failed)) + " " + std::to_string(EFBIG));
  EXPECT_EQ(bytes("Quendri/borsa.dat"), "old\r\n");
  EXPECT_EQ(entries("Quendri"), 1);
}

}  // namespace
