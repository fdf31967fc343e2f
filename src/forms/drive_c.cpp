#include "forms/drive_c.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>
#include <system_error>

#include "forms/text.h"
#include "forms/whole_file.h"

namespace forms {

namespace fs = std::filesystem;

namespace {

// Temporary files of a save are hidden beside the file, named after it:
// ".borsa.dat.girolandia-k3v9q2x1ab", ten of kTempDigits after the mark.
constexpr std::string_view kTempMark = ".girolandia-";
constexpr std::string_view kTempDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTempLength = 10;

// A save that finds another copy of the program saving into the same
// folder waits for it this long (its save takes milliseconds).
constexpr int kLockTries = 300;
constexpr long kLockPauseNs = 10'000'000;

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  // Closes now; the errno of a failed close, or 0.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return fd >= 0 && ::close(fd) != 0 ? errno : 0;
  }

 private:
  int fd_;
};

std::uint64_t fnv1a(std::uint64_t hash, const char* at, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    hash ^= static_cast<unsigned char>(at[i]);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}
constexpr std::uint64_t kHashStart = 0xCBF29CE484222325ULL;

std::int64_t nanoseconds(const struct timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp stampOf(const struct stat& st) {
  FileStamp s;
  s.present = true;
  s.device = static_cast<std::uint64_t>(st.st_dev);
  s.inode = static_cast<std::uint64_t>(st.st_ino);
  s.size = static_cast<std::int64_t>(st.st_size);
  s.modifiedNs = nanoseconds(st.st_mtim);
  s.changedNs = nanoseconds(st.st_ctim);
  s.hash = kHashStart;
  return s;
}

FileProblem problemOfKind(mode_t mode) {
  if (S_ISDIR(mode)) return FileProblem::Folder;
  if (S_ISFIFO(mode)) return FileProblem::Pipe;
  if (S_ISSOCK(mode)) return FileProblem::Socket;
  if (S_ISLNK(mode)) return FileProblem::Link;
  return FileProblem::Device;
}

ssize_t readSome(int fd, char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, into, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

// The drive paths of the folders on the way to a file: "c:\A", "c:\A\B".
std::vector<std::string> foldersOnTheWay(std::string_view drivePath) {
  std::vector<std::string> out;
  for (std::size_t i = 3; i < drivePath.size(); ++i)
    if (drivePath[i] == '\\' || drivePath[i] == '/') out.emplace_back(drivePath.substr(0, i));
  return out;
}

std::string tempName(const std::string& name) {
  static std::atomic<unsigned> counter{0};
  static const std::uint64_t seed = [] {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
  }();
  std::mt19937_64 mix(seed ^ (static_cast<std::uint64_t>(::getpid()) << 20) ^ counter.fetch_add(1) ^
                      static_cast<std::uint64_t>(std::time(nullptr)));
  std::string out = "." + name + std::string(kTempMark);
  std::uint64_t r = mix();
  for (std::size_t i = 0; i < kTempLength; ++i, r /= kTempDigits.size()) out += kTempDigits[r % kTempDigits.size()];
  return out;
}

// Whether entry is a name tempName gives for name.
bool isTempName(std::string_view entry, const std::string& name) {
  const std::string prefix = "." + name + std::string(kTempMark);
  return entry.size() == prefix.size() + kTempLength && entry.substr(0, prefix.size()) == prefix &&
         entry.find_first_not_of(kTempDigits, prefix.size()) == std::string_view::npos;
}

// Holds the folder for one save: two copies of the program never check and
// replace the same file at the same time. A file system without locks
// leaves the save to the checks alone.
enum class Lock { Held, Unsupported, Busy };
Lock lockFolder(int dir) {
  for (int i = 0; i < kLockTries; ++i) {
    if (::flock(dir, LOCK_EX | LOCK_NB) == 0) return Lock::Held;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return Lock::Unsupported;
    const struct timespec pause{0, kLockPauseNs};
    ::nanosleep(&pause, nullptr);
  }
  return Lock::Busy;
}

// Temporary files of this file that a crash left; only safe to remove while
// the folder is held, when no other save can be writing one. Only what a
// save makes goes: a regular file with a name of exactly that form, never
// a user's file, pipe or link that merely starts like one.
void removeStaleTemporaries(int dir, const std::string& name) {
  const int copy = ::dup(dir);
  if (copy < 0) return;
  DIR* d = ::fdopendir(copy);
  if (!d) {
    ::close(copy);
    return;
  }
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(d))
    if (isTempName(e->d_name, name)) stale.emplace_back(e->d_name);
  ::closedir(d);
  for (const std::string& s : stale) {
    struct stat st {};
    if (::fstatat(dir, s.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) ::unlinkat(dir, s.c_str(), 0);
  }
}

// The hash of the whole file as it is now, or nothing when it cannot be
// read or is not the given size.
std::optional<std::uint64_t> hashOfFile(int dir, const std::string& name, std::int64_t size) {
  Fd fd(::openat(dir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != size) return std::nullopt;
  std::uint64_t hash = kHashStart;
  std::int64_t total = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t n = readSome(fd.get(), buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    hash = fnv1a(hash, buffer, static_cast<std::size_t>(n));
    total += n;
    if (total > size) return std::nullopt;
  }
  if (total != size) return std::nullopt;
  return hash;
}

enum class Check { Same, Changed, Failed };

// Whether the entry at name is still what was read; st takes what is
// there now.
Check stillAsRead(int dir, const std::string& name, const FileStamp& expected, struct stat& st, int& error) {
  if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) {
      error = errno;
      return Check::Failed;
    }
    return expected.present ? Check::Changed : Check::Same;
  }
  if (!expected.present || !S_ISREG(st.st_mode)) return Check::Changed;
  const FileStamp now = stampOf(st);
  if (now.sameIdentity(expected)) return Check::Same;
  // Rewritten with the same bytes (another copy saving what it read): what
  // the window read is all still there.
  if (expected.wholeHashed() && now.size == expected.size && hashOfFile(dir, name, now.size) == expected.hash)
    return Check::Same;
  return Check::Changed;
}

}  // namespace

InputFile::InputFile(InputFile&& o) noexcept
    : fd_(o.fd_), problem_(o.problem_), error_(o.error_), where_(std::move(o.where_)), stamp_(o.stamp_) {
  o.fd_ = -1;
}

InputFile& InputFile::operator=(InputFile&& o) noexcept {
  if (this != &o) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = o.fd_;
    problem_ = o.problem_;
    error_ = o.error_;
    where_ = std::move(o.where_);
    stamp_ = o.stamp_;
    o.fd_ = -1;
  }
  return *this;
}

InputFile::~InputFile() {
  if (fd_ >= 0) ::close(fd_);
}

long InputFile::read(char* into, std::size_t size) {
  if (fd_ < 0) return -1;
  const ssize_t n = readSome(fd_, into, size);
  if (n < 0) {
    error_ = errno;
    return -1;
  }
  stamp_.hash = fnv1a(stamp_.hash, into, static_cast<std::size_t>(n));
  stamp_.hashed += n;
  return static_cast<long>(n);
}

fs::path defaultDataDir() {
  if (const char* dir = std::getenv("GIROLANDIA_DATA_DIR"); dir && *dir) return fs::path(dir);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "girolandia" / "c";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "girolandia" / "c";
  return fs::path(".girolandia") / "c";
}

std::optional<fs::path> DriveC::map(std::string_view drivePath) const {
  std::string_view rest = drivePath;
  if (rest.size() < 3 || (rest[0] != 'c' && rest[0] != 'C') || rest[1] != ':' ||
      (rest[2] != '\\' && rest[2] != '/'))
    return std::nullopt;
  rest.remove_prefix(3);

  fs::path out = root_;
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = rest.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = rest.size();
    const std::string_view part = rest.substr(start, end - start);
    start = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == ".." || part.find('\0') != std::string_view::npos) return std::nullopt;

    fs::path next = out / std::string(part);
    std::error_code ec;
    // The entry itself, a link to nothing included.
    if (fs::symlink_status(next, ec).type() == fs::file_type::not_found) {
      // Match an existing entry spelt in another case.
      for (const auto& entry : fs::directory_iterator(out, ec)) {
        if (equalsIgnoreCase(entry.path().filename().string(), part)) {
          next = entry.path();
          break;
        }
      }
    }
    out = next;
    if (end == rest.size()) break;
  }
  return out;
}

bool DriveC::fileExists(std::string_view drivePath) const {
  const auto p = map(drivePath);
  std::error_code ec;
  return p && fs::is_regular_file(*p, ec);
}

bool DriveC::folderExists(std::string_view drivePath) const {
  const auto p = map(drivePath);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

bool DriveC::makeFolder(std::string_view drivePath, int* error) const {
  const auto p = map(drivePath);
  if (!p) {
    if (error) *error = ENOENT;
    return false;
  }
  std::error_code ec;
  fs::create_directories(*p, ec);
  std::error_code is;
  if (fs::is_directory(*p, is)) return true;
  if (error) *error = ec ? ec.value() : ENOTDIR;
  return false;
}

InputFile DriveC::open(std::string_view drivePath) const {
  InputFile f;
  const auto p = map(drivePath);
  if (!p) {
    f.problem_ = FileProblem::NotOnDrive;
    return f;
  }
  struct stat st {};
  if (::lstat(p->c_str(), &st) != 0) {
    const int e = errno;
    if (e == ENOENT || e == ELOOP) {
      // A link on the way that leads nowhere is no missing file: a first
      // save could not create it there.
      f.problem_ = e == ENOENT ? FileProblem::Missing : FileProblem::Failed;
      f.error_ = e == ENOENT ? 0 : e;
      for (const std::string& folder : foldersOnTheWay(drivePath)) {
        const auto q = map(folder);
        struct stat on {}, target {};
        if (!q || ::lstat(q->c_str(), &on) != 0) break;
        if (!S_ISLNK(on.st_mode) || ::stat(q->c_str(), &target) == 0) continue;
        if (errno != ENOENT && errno != ELOOP) break;
        f.problem_ = errno == ENOENT ? FileProblem::FolderLinkDangling : FileProblem::FolderLinkLooping;
        f.error_ = 0;
        f.where_ = folder;
        break;
      }
    } else if (e == ENOTDIR || e == EACCES) {
      // Name the folder on the way that is at fault.
      f.problem_ = e == ENOTDIR ? FileProblem::FolderIsAFile : FileProblem::FolderDenied;
      const auto folders = foldersOnTheWay(drivePath);
      f.where_ = folders.empty() ? std::string(drivePath) : folders.back();
      for (const std::string& folder : folders) {
        const auto q = map(folder);
        struct stat on {};
        if (!q || ::stat(q->c_str(), &on) != 0) break;
        if (!S_ISDIR(on.st_mode) || ::access(q->c_str(), X_OK) != 0) {
          f.where_ = folder;
          break;
        }
      }
    } else {
      f.problem_ = FileProblem::Failed;
      f.error_ = e;
    }
    return f;
  }
  if (S_ISLNK(st.st_mode)) {
    struct stat target {};
    f.problem_ = FileProblem::Link;
    if (::stat(p->c_str(), &target) != 0) {
      if (errno == ENOENT) f.problem_ = FileProblem::DanglingLink;
      if (errno == ELOOP) f.problem_ = FileProblem::LoopingLink;
    }
    return f;
  }
  if (!S_ISREG(st.st_mode)) {
    // Never opened: a device may act on being opened.
    f.problem_ = problemOfKind(st.st_mode);
    return f;
  }
  // Whatever took the file's place since the look above is told by what the
  // open gives: a link is refused, a pipe does not block.
  Fd fd(::open(p->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    const int e = errno;
    f.problem_ = e == ELOOP ? FileProblem::Link
                 : e == EACCES || e == EPERM ? FileProblem::Denied
                 : e == ENOENT ? FileProblem::Missing
                 : FileProblem::Failed;
    f.error_ = e;
    return f;
  }
  if (::fstat(fd.get(), &st) != 0) {
    f.problem_ = FileProblem::Failed;
    f.error_ = errno;
    return f;
  }
  if (!S_ISREG(st.st_mode)) {
    f.problem_ = problemOfKind(st.st_mode);
    return f;
  }
  f.stamp_ = stampOf(st);
  f.problem_ = FileProblem::None;
  f.fd_ = fd.release();
  return f;
}

std::optional<std::vector<std::string>> DriveC::readLines(std::string_view drivePath) const {
  InputFile in = open(drivePath);
  if (!in.ok()) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (;;) {
    const long n = in.read(buffer, sizeof buffer);
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

SaveOutcome DriveC::replace(std::string_view drivePath, std::string_view text, const FileStamp& expected) const {
  SaveOutcome out;
  const auto p = map(drivePath);
  if (!p) {
    out.status = SaveStatus::NoFolder;
    return out;
  }
  const std::string name = p->filename().string();
  Fd dir(::open(p->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) {
    out.error = errno;
    out.status = out.error == ENOENT || out.error == ENOTDIR ? SaveStatus::NoFolder : SaveStatus::Failed;
    return out;
  }
  const Lock lock = lockFolder(dir.get());
  if (lock == Lock::Busy) {
    out.status = SaveStatus::Busy;
    return out;
  }
  if (lock == Lock::Held) removeStaleTemporaries(dir.get(), name);

  struct stat st {};
  switch (stillAsRead(dir.get(), name, expected, st, out.error)) {
    case Check::Same: break;
    case Check::Changed: out.status = SaveStatus::Changed; return out;
    case Check::Failed: out.status = SaveStatus::Failed; return out;
  }
  const bool replacing = expected.present;
  const mode_t keep = st.st_mode & 07777;
  if (replacing) {
    // No write permission for anyone is a read-only file, for root too.
    if ((keep & 0222) == 0) {
      out.status = SaveStatus::ReadOnly;
      return out;
    }
    if (::faccessat(dir.get(), name.c_str(), W_OK, AT_EACCESS) != 0) {
      out.error = errno;
      out.status = out.error == EACCES || out.error == EPERM ? SaveStatus::ReadOnly : SaveStatus::Failed;
      return out;
    }
  }

  // Created anew, never through anything already at its name.
  std::string temp;
  Fd fd;
  for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
    temp = tempName(name);
    fd.reset(::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      replacing ? 0600 : 0644));
    if (!fd && errno != EEXIST) break;
  }
  if (!fd) {
    out.error = errno;
    out.status = SaveStatus::Failed;
    return out;
  }
  const auto fail = [&](SaveStatus status, int error) {
    ::unlinkat(dir.get(), temp.c_str(), 0);
    out.status = status;
    out.error = error;
    return out;
  };
  int error = 0;
  if (!writeAll(fd.get(), text, error)) return fail(SaveStatus::Failed, error);
  if (replacing && ::fchmod(fd.get(), keep) != 0) ::fchmod(fd.get(), keep & 0777);
  if (::fsync(fd.get()) != 0) return fail(SaveStatus::Failed, errno);
  // Once more just before the rename: whatever changed the file while the
  // new text was written is not lost either.
  switch (stillAsRead(dir.get(), name, expected, st, error)) {
    case Check::Same: break;
    case Check::Changed: return fail(SaveStatus::Changed, 0);
    case Check::Failed: return fail(SaveStatus::Failed, error);
  }
  if (::renameat(dir.get(), temp.c_str(), dir.get(), name.c_str()) != 0) return fail(SaveStatus::Failed, errno);

  // The rename changes the inode's change time: the stamp is taken after it.
  struct stat now {};
  if (::fstat(fd.get(), &now) == 0) {
    out.stamp = stampOf(now);
    out.stamp.hash = fnv1a(kHashStart, text.data(), text.size());
    out.stamp.hashed = static_cast<std::int64_t>(text.size());
  }
  fd.close();
  // The rename reaches the disk before the save counts as done: a power cut
  // leaves either the old file or the new one, never an empty one.
  const int synced = folderSync_ ? folderSync_(dir.get()) : (::fsync(dir.get()) == 0 ? 0 : errno);
  out.status = synced == 0 ? SaveStatus::Saved : SaveStatus::SavedUnsynced;
  out.error = synced;
  return out;
}

}  // namespace forms
