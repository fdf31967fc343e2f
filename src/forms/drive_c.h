#pragma once
// The fixed "c:\..." paths of the windows, mapped below one data folder.
// Names match without regard to case, as on the desktop's file system; a
// path that is not on drive C, or that would climb out of the folder, maps
// to nothing. Files are plain text, one value per line, ending in CR LF.
//
// A data file is the user's history, and two copies of the program may run
// at once: a file is opened without blocking and never through a link at
// its own name, and a save replaces it whole, only while it is still the
// file its window read.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// $GIROLANDIA_DATA_DIR, else $XDG_DATA_HOME/girolandia/c, else
// ~/.local/share/girolandia/c.
std::filesystem::path defaultDataDir();

// What a file was when it was read. A file put in its place, written over
// or touched since then no longer matches; one rewritten with the very
// bytes that were read still does, when all of them were read.
struct FileStamp {
  bool present = false;
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
  std::uint64_t hash = 0;  // of the bytes read so far
  std::int64_t hashed = 0;  // how many that is

  bool sameIdentity(const FileStamp& o) const {
    return present == o.present && (!present || (device == o.device && inode == o.inode && size == o.size &&
                                                 modifiedNs == o.modifiedNs && changedNs == o.changedNs));
  }
  bool wholeHashed() const { return present && hashed == size; }
  // Whether now, the file read again, is the file this stamp was taken of:
  // untouched since, or holding the very bytes that were read.
  bool sameFileAs(const FileStamp& now) const {
    return sameIdentity(now) || (wholeHashed() && now.wholeHashed() && size == now.size && hash == now.hash);
  }
  bool operator==(const FileStamp&) const = default;
};

// Why a drive path cannot be read as a data file.
enum class FileProblem {
  None,
  Missing,        // no such file, or no such folder on the way
  NotOnDrive,     // not a "c:\..." path within the data folder
  Folder,         // a folder where the file should be
  Pipe,
  Device,
  Socket,
  Link,           // a symbolic link, to a file or folder
  DanglingLink,   // a link to nothing
  LoopingLink,    // a link that leads back to itself
  FolderIsAFile,  // a folder on the way is something else (where says which)
  FolderDenied,   // a folder on the way cannot be searched (where says which)
  FolderLinkDangling,  // a folder on the way is a link to nothing (where says which)
  FolderLinkLooping,   // a folder on the way is a link that leads back to itself (where)
  Denied,         // the file may not be read
  Failed,         // any other fault of the system (error says which)
};

// A data file opened for reading.
class InputFile {
 public:
  InputFile() = default;
  InputFile(InputFile&& o) noexcept;
  InputFile& operator=(InputFile&& o) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  ~InputFile();

  bool ok() const { return fd_ >= 0; }
  FileProblem problem() const { return problem_; }
  int error() const { return error_; }               // errno, for Failed
  const std::string& where() const { return where_; }  // the folder, for the problems on the way
  const FileStamp& stamp() const { return stamp_; }    // absent unless ok

  // Up to size bytes; 0 at the end of the file, -1 on a fault (error()).
  long read(char* into, std::size_t size);

 private:
  friend class DriveC;
  int fd_ = -1;
  FileProblem problem_ = FileProblem::Missing;
  int error_ = 0;
  std::string where_;
  FileStamp stamp_;
};

enum class SaveStatus {
  Saved,
  SavedUnsynced,  // in place, but the folder's entry may not be on the disk yet
  Changed,        // the file is no longer the one read: nothing written
  ReadOnly,       // the file may not be written: nothing written
  NoFolder,       // the folder is missing, or is no folder
  Busy,           // another copy of the program keeps saving into the folder
  Failed,         // error says why; nothing changed
};

struct SaveOutcome {
  SaveStatus status = SaveStatus::Failed;
  int error = 0;    // errno, for Failed and SavedUnsynced
  FileStamp stamp;  // the new file's, once saved
  bool saved() const { return status == SaveStatus::Saved || status == SaveStatus::SavedUnsynced; }
};

class DriveC {
 public:
  explicit DriveC(std::filesystem::path root) : root_(std::move(root)) {}
  const std::filesystem::path& root() const { return root_; }

  // The file a "c:\..." path names: existing entries matched without regard
  // to case, missing ones spelt as given.
  std::optional<std::filesystem::path> map(std::string_view drivePath) const;

  bool fileExists(std::string_view drivePath) const;
  bool folderExists(std::string_view drivePath) const;
  // Creates the folder with any missing parents; true when it is there.
  // error, when given, takes the errno of a failure.
  bool makeFolder(std::string_view drivePath, int* error = nullptr) const;

  // A regular file, opened without blocking and not through a link at its
  // name; anything else is answered with the problem it is.
  InputFile open(std::string_view drivePath) const;

  // The lines of a text file, without their CR LF or LF; nothing when the
  // file is not a regular file or cannot be read. For checks of whole
  // files: a window reads through open().
  std::optional<std::vector<std::string>> readLines(std::string_view drivePath) const;

  // Replaces the file with text, or creates it, while it is still as
  // `expected` says (absent, or the file read). The text goes to a new
  // temporary file of its own in the same folder, reaches the disk, and
  // then takes the file's name: a reader sees the old file or the new one,
  // whole, and a failure leaves the old one as it was. The new file keeps
  // the old one's permission bits. A copy of the program that holds the
  // folder waits its turn; temporary files that a crash left are removed.
  SaveOutcome replace(std::string_view drivePath, std::string_view text, const FileStamp& expected) const;

  // Stands in for the sync of a folder after a rename, for tests of a disk
  // that fails it; answers 0 or an errno.
  void setFolderSync(std::function<int(int fd)> sync) { folderSync_ = std::move(sync); }

 private:
  std::filesystem::path root_;
  std::function<int(int fd)> folderSync_;
};

}  // namespace forms
