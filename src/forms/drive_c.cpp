#include "forms/drive_c.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "forms/text.h"

namespace forms {

namespace fs = std::filesystem;

namespace {

bool writeDurably(const fs::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* at = text.data();
  std::size_t left = text.size();
  bool ok = true;
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  return ok;
}

bool syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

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
    if (!fs::exists(next, ec)) {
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

bool DriveC::makeFolder(std::string_view drivePath) const {
  const auto p = map(drivePath);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  return fs::is_directory(*p, ec);
}

std::optional<std::vector<std::string>> DriveC::readLines(std::string_view drivePath) const {
  const auto p = map(drivePath);
  if (!p) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*p, ec)) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  if (in.bad()) return std::nullopt;
  return lines;
}

bool DriveC::writeLines(std::string_view drivePath, const std::vector<std::string>& lines) const {
  const auto p = map(drivePath);
  if (!p) return false;
  std::error_code ec;
  if (!fs::is_directory(p->parent_path(), ec)) return false;
  if (fs::is_directory(*p, ec)) return false;
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  fs::path temp = *p;
  temp += ".tmp-write";
  // The new text reaches the disk before it takes the old file's name, and
  // the rename reaches it before the save counts as done: a power cut leaves
  // either the old file or the new one, never an empty one.
  if (!writeDurably(temp, text)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, *p, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return syncFolder(p->parent_path());
}

}  // namespace forms
