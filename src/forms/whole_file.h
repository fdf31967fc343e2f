#pragma once
// A small file read whole, from what was opened: opened without waiting (a
// pipe put in its place cannot hold the program), judged by what the open
// gave, and read only while it stays within a bound. Links are followed.
// And a file written whole, with the system's cause when it fails.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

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

// All of bytes into fd, through short and interrupted writes; false with
// the errno in error when a write fails.
bool writeAll(int fd, std::string_view bytes, int& error);

// Creates the file, or empties the one there, as a program's output does
// (through a link at its name too), and writes bytes into it: 0, or the
// errno of the open, a write or the close.
int writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace forms
