/*
 * Reads and writes text files of values. On the way in, LineReader cuts the file's bytes into
 * lines, SequentialReader cuts lines into values, and readValues() hands these to the caller's
 * take and reports why it stopped. A LineReader fault is permanent: later calls return false, so
 * the cause can still be asked for afterwards. On the way out, SequentialWriter collects lines and
 * joins them into one text.
 */
#include "forms/sequential_file.h"

#include <algorithm>
#include <cstring>

namespace forms {

std::string printForm(long long value) {
  std::string out = value < 0 ? "-" : " ";
  // The magnitude of the lowest value does not fit the signed type.
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  out += std::to_string(magnitude);
  out += ' ';
  return out;
}

bool LineReader::fill() {
  const long n = file_->read(buffer_.data(), buffer_.size());
  if (n < 0) {
    fault_ = Fault::ReadError;
    return false;
  }
  at_ = 0;
  end_ = static_cast<std::size_t>(n);
  bytes_ += static_cast<std::uint64_t>(n);
  if (n == 0) eof_ = true;
  if (!started_) {
    started_ = true;
    if (end_ >= 3 && std::memcmp(buffer_.data(), "\xEF\xBB\xBF", 3) == 0) {
      byteOrderMark_ = true;
      at_ = 3;
    }
  }
  return n > 0;
}

bool LineReader::next(std::string& line) {
  if (fault_ != Fault::None) return false;
  line.clear();
  bool any = false;
  for (;;) {
    // At the end of input, any tells an unfinished last line from no line at all: "a\nb" gives a
    // and b, while "a\n" gives just a.
    if (at_ == end_ && (eof_ || !fill())) {
      if (fault_ != Fault::None || !any) return false;
      break;  // the last line, with no line end
    }
    const char* from = buffer_.data() + at_;
    const char* stop = buffer_.data() + end_;
    const char* lf = std::find(from, stop, '\n');
    line.append(from, lf);
    any = true;
    at_ = static_cast<std::size_t>(lf - buffer_.data());
    // The CRs of a line's end (CR LF, CR CR LF) are not part of its
    // length: a line of kMaxLine bytes, as a save may write it, still reads.
    if (line.size() > kMaxLine + 2 ||
        (line.size() > kMaxLine && line.find_first_not_of('\r', kMaxLine) != std::string::npos)) {
      // Testing after each buffer bounds the memory used when no LF comes. 65536 letters with CR
      // CR pass at 65538 bytes; 65537 letters fail, because the byte at index 65536 is not a CR.
      ++lines_;
      fault_ = Fault::TooLong;
      return false;
    }
    if (lf != stop) {
      ++at_;
      break;
    }
  }
  ++lines_;
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// The vector is held by reference and must outlive the reader; the lambda keeps its own index into
// it.
SequentialReader::SequentialReader(const std::vector<std::string>& lines)
    : SequentialReader([&lines, i = std::size_t{0}](std::string& l) mutable {
        if (i >= lines.size()) return false;
        l = lines[i++];
        return true;
      }) {}

bool SequentialReader::next(std::string& value) {
  if (!open_) {
    if (!lines_(line_)) return false;
    open_ = true;
    at_ = 0;
  }
  std::size_t i = at_;
  while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t')) ++i;
  std::string out;
  while (i < line_.size() && line_[i] != ',') {
    if (line_[i] != '"') out.push_back(line_[i]);
    ++i;
  }
  if (i < line_.size()) {
    // A comma: the next value starts after it on the same line.
    at_ = i + 1;
  } else {
    open_ = false;
  }
  value = std::move(out);
  return true;
}

// A comma refuses the line even inside quotes, and value is then left untouched.
bool singleValue(std::string_view line, std::string& value) {
  if (line.find(',') != std::string_view::npos) return false;
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  value.clear();
  for (; i < line.size(); ++i)
    if (line[i] != '"') value.push_back(line[i]);
  return true;
}

ReadValues readValues(const DriveC& drive, std::string_view drivePath, std::size_t count, Split split,
                      const std::function<bool(std::size_t n, std::string& value)>& take) {
  ReadValues out;
  InputFile in = drive.open(drivePath);
  if (!in.ok()) {
    out.problem = in.problem();
    out.error = in.error();
    out.where = in.where();
    out.status = in.problem() == FileProblem::Missing ? ReadStatus::Missing : ReadStatus::Unreadable;
    return out;
  }
  LineReader lines(in);
  SequentialReader values(lines);
  std::string line, value;
  // Turns a failed read into a status. With count 5 and three one-value lines, the fourth call
  // fails and at is 3; for an overlong line, at is the number of that line.
  const auto stopped = [&](std::size_t got) {
    switch (lines.fault()) {
      case LineReader::Fault::TooLong:
        out.status = ReadStatus::TooLong;
        out.at = lines.lines();
        break;
      case LineReader::Fault::ReadError:
        out.status = ReadStatus::ReadError;
        out.error = lines.error();
        break;
      case LineReader::Fault::None:
        out.status = ReadStatus::Short;
        out.at = got;
        break;
    }
  };
  out.status = ReadStatus::Ok;
  for (std::size_t n = 1; n <= count; ++n) {
    if (split == Split::Values) {
      if (!values.next(value)) {
        stopped(n - 1);
        break;
      }
    } else {
      if (!lines.next(line)) {
        stopped(n - 1);
        break;
      }
      if (!singleValue(line, value)) {
        out.status = ReadStatus::TwoValues;
        out.at = n;
        out.text = line.substr(0, 20);
        break;
      }
    }
    // take may move the string out, since value is filled anew in the next round.
    if (!take(n, value)) {
      out.status = ReadStatus::Refused;
      out.at = n;
      break;
    }
  }
  out.stamp = in.stamp();
  out.byteOrderMark = lines.byteOrderMark();
  return out;
}

std::string SequentialWriter::bytes() const {
  std::size_t size = 0;
  // Two more bytes a line for its CR LF, so the reserved size is exact.
  for (const auto& line : lines_) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace forms
