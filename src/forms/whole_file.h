#pragma once
// A small file read whole, from what was opened: opened without waiting (a
// pipe put in its place cannot hold the program), judged by what the open
// gave, and read only while it stays within a bound. Links are followed.

#include <cstdint>
#include <filesystem>
#include <string>

namespace forms {

enum class WholeFileState {
  Read,
  Missing,   // no such file
  Folder,    // a folder in its place
  NotPlain,  // a pipe, a device, a socket
  TooLarge,  // past the bound, or grown past it while read
  Failed,    // the system failed the open or a read (error says why)
};

struct WholeFile {
  WholeFileState state = WholeFileState::Missing;
  int error = 0;  // errno, for Failed
  std::string bytes;
};

WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

}  // namespace forms
