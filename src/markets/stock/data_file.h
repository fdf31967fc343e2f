#pragma once
// What the market tools' windows do with their data files: a file is read
// whole into scratch and used only when all of it is good; a file that is
// there but cannot be read is never replaced, so its history survives; a
// missing file, and its folder, are created by the first save.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/drive_c.h"
#include "forms/sequential_file.h"

namespace markets::stock {

enum class FileState { Ok, Missing, Unreadable };

struct Loaded {
  FileState state = FileState::Missing;
  std::string message;  // for the window; empty when the file was good
  std::string brief;    // the same in a few words, for a window short of room
};

// Reads count values and hands them to take, which answers the number (from
// 1) of the first value it cannot use, or 0 when all are good.
Loaded loadValues(const forms::DriveC& drive, std::string_view path, std::size_t count,
                  const std::function<std::size_t(const std::vector<std::string>&)>& take);

// Saves the lines unless the file was unreadable at load, making the folder
// first when it is missing. Empty when saved; otherwise the message.
std::string saveValues(const forms::DriveC& drive, std::string_view folder, std::string_view path,
                       const forms::SequentialWriter& lines, FileState loaded);

}  // namespace markets::stock
