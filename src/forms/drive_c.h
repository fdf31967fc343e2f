#pragma once
// The fixed "c:\..." paths of the windows, mapped below one data folder.
// Names match without regard to case, as on the desktop's file system; a
// path that is not on drive C, or that would climb out of the folder, maps
// to nothing. Files are plain text, one value per line, ending in CR LF.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// $GIROLANDIA_DATA_DIR, else $XDG_DATA_HOME/girolandia/c, else
// ~/.local/share/girolandia/c.
std::filesystem::path defaultDataDir();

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
  bool makeFolder(std::string_view drivePath) const;

  // The lines of a text file, without their CR LF or LF; nothing when the
  // file is missing or cannot be read.
  std::optional<std::vector<std::string>> readLines(std::string_view drivePath) const;

  // Rewrites the whole file, each line ended by CR LF. The new text goes to
  // a temporary file first and replaces the old one only when complete, so
  // a failure leaves the old file as it was. False when the folder is
  // missing or the file cannot be written.
  bool writeLines(std::string_view drivePath, const std::vector<std::string>& lines) const;

 private:
  std::filesystem::path root_;
};

}  // namespace forms
