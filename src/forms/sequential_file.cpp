#include "forms/sequential_file.h"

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

bool SequentialReader::next(std::string& value) {
  if (line_ >= lines_->size()) return false;
  const std::string& line = (*lines_)[line_];
  std::size_t i = at_;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  std::string out;
  while (i < line.size() && line[i] != ',') {
    if (line[i] != '"') out.push_back(line[i]);
    ++i;
  }
  if (i < line.size()) {
    // A comma: the next value starts after it on the same line.
    at_ = i + 1;
  } else {
    ++line_;
    at_ = 0;
  }
  value = std::move(out);
  return true;
}

ReadValues readValues(const DriveC& drive, std::string_view drivePath, std::size_t count) {
  ReadValues out;
  const auto lines = drive.readLines(drivePath);
  if (!lines) {
    out.status = drive.fileExists(drivePath) ? ReadStatus::Unreadable : ReadStatus::Missing;
    return out;
  }
  out.values.reserve(count);
  SequentialReader reader(*lines);
  std::string v;
  while (out.values.size() < count && reader.next(v)) out.values.push_back(std::move(v));
  out.status = out.values.size() == count ? ReadStatus::Ok : ReadStatus::Short;
  return out;
}

}  // namespace forms
