#pragma once
// Texts of the data files: the windows hold UTF-8, while the files the
// users brought from Windows are in its Western code page, 1252. A file is
// written back in the encoding it was read in. And names as the messages
// show them.

#include <cstddef>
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

// Characters that act on where or how a text is laid out instead of being
// shown: the C0 controls and DEL, the C1 controls, the line and paragraph
// separators, and the bidirectional embeddings, overrides and isolates.
bool isLayoutControl(char32_t c);

// Well-formed UTF-8 with no layout control in it.
bool isPlainUtf8(std::string_view bytes);

// Characters that do not show for what they are: the invisible format
// characters (direction marks, zero-width characters, the byte-order mark,
// the soft hyphen, tags) and every blank other than the space (no-break,
// ideographic, thin...). A reader cannot tell them apart from nothing or
// from a space.
bool isUnseen(char32_t c);
bool hasUnseen(std::string_view utf8);

// Characters of a name that a message shows: a line or two with the rest of
// the sentence.
constexpr std::size_t kShownNameChars = 80;

// A name (a web address, a file, a folder) as a message shows it: each
// layout control, each unseen character and each byte that is no UTF-8 as
// "?", and a name longer
// than maxChars characters cut to maxChars in the middle, "…" standing for
// what is left out, so that both its start and its end show.
std::string shownName(std::string_view name, std::size_t maxChars = kShownNameChars);

}  // namespace forms
