#pragma once
// Sequential text files as the data files of the market tools keep them:
// one value per line, numbers in print form (" 5 ", "-3 "), texts as they
// are. Reading takes one value at a time: leading blanks skipped, a value
// ends at a comma or at the end of its line, double quotes dropped, an empty
// line one empty value.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/drive_c.h"

namespace forms {

// A number as print writes it: a minus sign or a blank, the digits, a blank.
std::string printForm(long long value);

// Splits text lines into values by the reading rule.
class SequentialReader {
 public:
  explicit SequentialReader(const std::vector<std::string>& lines) : lines_(&lines) {}
  // False at the end of the file; value untouched then.
  bool next(std::string& value);

 private:
  const std::vector<std::string>* lines_;
  std::size_t line_ = 0;
  std::size_t at_ = 0;  // where the next value starts within the line
};

// Missing: no such file. Unreadable: there, but it cannot be opened.
enum class ReadStatus { Ok, Missing, Unreadable, Short };

struct ReadValues {
  ReadStatus status = ReadStatus::Missing;
  std::vector<std::string> values;  // exactly the count asked for when Ok
};

// The first count values of the file; what follows them is ignored.
ReadValues readValues(const DriveC& drive, std::string_view drivePath, std::size_t count);

// Lines for writeLines: numbers in print form, texts unchanged.
class SequentialWriter {
 public:
  void reserve(std::size_t n) { lines_.reserve(n); }
  void number(long long v) { lines_.push_back(printForm(v)); }
  void text(std::string s) { lines_.push_back(std::move(s)); }
  const std::vector<std::string>& lines() const { return lines_; }
  // Rewrites the whole file at once; false when it could not be written,
  // and the old file is then as it was.
  bool save(const DriveC& drive, std::string_view drivePath) const { return drive.writeLines(drivePath, lines_); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace forms
