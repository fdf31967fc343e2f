#pragma once
// Sequential text files as the data files of the market tools keep them:
// one value per line, numbers in print form (" 5 ", "-3 "), texts as they
// are. Reading takes one value at a time: leading blanks skipped, a value
// ends at a comma or at the end of its line, double quotes dropped, an empty
// line one empty value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/drive_c.h"

namespace forms {

// A number as print writes it: a minus sign or a blank, the digits, a blank.
std::string printForm(long long value);

// The longest line a data file may hold, without its line end: a longer
// one is no value of the formats, and reading stops there instead of taking
// it into memory. A save writes no longer line.
inline constexpr std::size_t kMaxLine = 65536;

// The lines of an open file, in bounded memory. A line ends at LF; the CRs
// before it are dropped (CR LF, and the CR CR LF that some copies leave),
// and a UTF-8 byte-order mark before the first line is skipped.
class LineReader {
 public:
  explicit LineReader(InputFile& file) : file_(&file) {}
  // False at the end of the file or at a fault.
  bool next(std::string& line);

  enum class Fault { None, TooLong, ReadError };
  Fault fault() const { return fault_; }
  int error() const { return file_->error(); }
  std::size_t lines() const { return lines_; }  // taken so far, the one at fault included
  bool byteOrderMark() const { return byteOrderMark_; }
  std::uint64_t bytes() const { return bytes_; }  // read from the file so far

 private:
  bool fill();

  InputFile* file_;
  std::vector<char> buffer_ = std::vector<char>(kMaxLine);
  std::size_t at_ = 0, end_ = 0;
  bool eof_ = false, started_ = false, byteOrderMark_ = false;
  Fault fault_ = Fault::None;
  std::size_t lines_ = 0;
  std::uint64_t bytes_ = 0;
};

// Splits lines into values by the reading rule.
class SequentialReader {
 public:
  using Lines = std::function<bool(std::string&)>;
  explicit SequentialReader(Lines lines) : lines_(std::move(lines)) {}
  explicit SequentialReader(const std::vector<std::string>& lines);
  explicit SequentialReader(LineReader& lines) : SequentialReader([&lines](std::string& l) { return lines.next(l); }) {}
  // False at the end of the file; value untouched then.
  bool next(std::string& value);

 private:
  Lines lines_;
  std::string line_;
  bool open_ = false;   // line_ still has values
  std::size_t at_ = 0;  // where the next value starts within the line
};

// One value of a line by the reading rule; false when the line holds more
// than one (a comma).
bool singleValue(std::string_view line, std::string& value);

enum class ReadStatus {
  Ok,
  Missing,     // no such file or folder (problem says which)
  Unreadable,  // something that cannot be read as a data file (problem)
  Short,       // fewer values than the format has
  TooLong,     // a line longer than kMaxLine
  ReadError,   // the system failed a read (error)
  TwoValues,   // a line of a one-value-a-line file holds more
  Refused,     // the caller could not use a value
};

struct ReadValues {
  ReadStatus status = ReadStatus::Missing;
  FileProblem problem = FileProblem::None;
  int error = 0;
  std::string where;     // the folder at fault, for a problem on the way
  std::size_t at = 0;    // values read (Short), or the line or value at fault
  std::string text;      // the line at fault, for TwoValues
  FileStamp stamp;       // the file as read
  bool byteOrderMark = false;
};

// Each line one value (the FTSE diary), or values split at commas as well.
enum class Split { Values, Lines };

// Hands the first count values of the file one by one to take, which
// answers false for a value it cannot use; what follows them is not read.
ReadValues readValues(const DriveC& drive, std::string_view drivePath, std::size_t count, Split split,
                      const std::function<bool(std::size_t n, std::string& value)>& take);

// Lines for a save: numbers in print form, texts unchanged.
class SequentialWriter {
 public:
  void reserve(std::size_t n) { lines_.reserve(n); }
  void number(long long v) { lines_.push_back(printForm(v)); }
  void text(std::string s) { lines_.push_back(std::move(s)); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The whole file, each line ended by CR LF.
  std::string bytes() const;
  // Replaces the whole file at once while it is as expected (see
  // DriveC::replace); the old file is as it was when it fails.
  SaveOutcome save(const DriveC& drive, std::string_view drivePath, const FileStamp& expected) const {
    return drive.replace(drivePath, bytes(), expected);
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace forms
