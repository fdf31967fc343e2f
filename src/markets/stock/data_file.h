#pragma once
// What the market tools' windows do with their data files: a file is read
// into scratch and used only when all of it is good; a file that is there
// but cannot be read is never replaced, so its history survives; a missing
// file, and its folder, are created by the first save. A window saves to
// the file it read, and only while that file is still as it read it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/drive_c.h"
#include "forms/sequential_file.h"
#include "forms/text_encoding.h"

namespace markets::stock {

enum class FileState { Ok, Missing, Unreadable };

// A data file as its window read it.
struct DataFile {
  std::string path;    // "c:\\Quendri\\borsa.dat"
  std::string folder;  // what a first save creates
  FileState state = FileState::Missing;
  forms::FileStamp stamp;
  forms::TextEncoding encoding = forms::TextEncoding::Cp1252;  // of its texts
};

struct Loaded {
  DataFile file;
  std::string message;  // for the window; empty when the file was good
  std::string brief;    // the same in a few words, for a window short of room
  bool byteOrderMark = false;
};

// Why take could not use a value: "non è un numero valido".
using Take = std::function<const char*(std::size_t n, const std::string& value)>;

// Reads count values and hands them one by one to take, which answers
// nullptr for a value it uses and the reason for one it cannot.
Loaded loadValues(const forms::DriveC& drive, std::string_view folder, std::string_view path, std::size_t count,
                  forms::Split split, const Take& take);

struct Saved {
  bool done = false;
  std::string message;  // why not, or what else is true of a save done
  std::string brief;
};

// Saves the lines to the file read, unless it was unreadable then or has
// changed since, making its folder first when the file was missing; on
// success the file's stamp is the new file's.
Saved saveValues(const forms::DriveC& drive, DataFile& file, const forms::SequentialWriter& lines);

// The refusal of a file that is no longer the one its window read or saved
// (another copy of the program, an edit by hand): nothing is written, and
// the window is to be opened again to read it as it is now.
Saved changedBehind(const DataFile& file);

// The same for what a window was to read from such a file (what: "Il giorno
// 5 non è stato letto"): nothing is taken from it.
std::string changedBeforeRead(const DataFile& file, const std::string& what);

}  // namespace markets::stock
