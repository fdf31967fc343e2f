#pragma once
// Texts of the data files: the windows hold UTF-8, while the files the
// users brought from Windows are in its Western code page, 1252. A file is
// written back in the encoding it was read in.

#include <string>
#include <string_view>

namespace forms {

enum class TextEncoding { Cp1252, Utf8 };

bool isUtf8(std::string_view bytes);

// Every byte has a character: the five that code page 1252 leaves unset
// stand for the control characters of the same number, as on Windows, so
// that any file reads and writes back byte for byte.
std::string utf8FromCp1252(std::string_view bytes);

struct Encoded {
  bool ok = false;
  std::string bytes;   // the text in the encoding, when ok
  std::string unheld;  // otherwise the first character it cannot hold
};
Encoded encodeText(std::string_view utf8, TextEncoding encoding);

}  // namespace forms
