#include "forms/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace forms {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page is Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character starting at i, and its length; length 0 when the bytes
// there are no well-formed UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> decodeAt(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return {b, 1};
  std::size_t n = 0;
  char32_t c = 0;
  char32_t least = 0;
  if ((b & 0xE0) == 0xC0) {
    n = 2, c = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, c = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, c = b & 0x07, least = 0x10000;
  } else {
    return {0, 0};
  }
  if (i + n > s.size()) return {0, 0};
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
    c = c << 6 | (byte(i + k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
  return {c, n};
}

int cp1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

bool isUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = decodeAt(bytes, i).second;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    appendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char32_t{b});
  }
  return out;
}

Encoded encodeText(std::string_view utf8, TextEncoding encoding) {
  Encoded out;
  if (encoding == TextEncoding::Utf8) {
    out.ok = true;
    out.bytes = std::string(utf8);
    return out;
  }
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [c, n] = decodeAt(utf8, i);
    const int b = n == 0 ? -1 : cp1252Byte(c);
    if (b < 0) {
      out.unheld = std::string(utf8.substr(i, n == 0 ? 1 : n));
      out.bytes.clear();
      return out;
    }
    out.bytes += static_cast<char>(b);
    i += n;
  }
  out.ok = true;
  return out;
}

bool isLayoutControl(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

bool isPlainUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto [c, n] = decodeAt(bytes, i);
    if (n == 0 || isLayoutControl(c)) return false;
    i += n;
  }
  return true;
}

bool isUnseen(char32_t c) {
  const auto in = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
  // Blanks other than the space.
  if (c == 0x00A0 || c == 0x1680 || in(0x2000, 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000) return true;
  // Format characters with no picture of their own.
  return c == 0x00AD || c == 0x061C || c == 0x180E || in(0x200B, 0x200F) || in(0x2060, 0x2064) ||
         in(0x206A, 0x206F) || c == 0xFEFF || in(0xFFF9, 0xFFFB) || c == 0xE0001 || in(0xE0020, 0xE007F);
}

bool hasUnseen(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const auto [c, n] = decodeAt(utf8, i);
    if (n != 0 && isUnseen(c)) return true;
    i += std::max<std::size_t>(n, 1);
  }
  return false;
}

namespace {

void appendShown(std::string& out, std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto [c, n] = decodeAt(s, i);
    if (n == 0 || isLayoutControl(c) || isUnseen(c)) out += '?';
    else out.append(s.substr(i, n));
    i += std::max<std::size_t>(n, 1);
  }
}

}  // namespace

std::string shownName(std::string_view name, std::size_t maxChars) {
  // One pass that keeps where the last few characters start: a name may be
  // megabytes long, and only a few of its characters are shown.
  const std::size_t head = maxChars / 2;
  const std::size_t tail = maxChars > 0 ? maxChars - 1 - head : 0;
  std::vector<std::size_t> starts(tail + 1);  // a ring: the last tail + 1 characters
  std::size_t count = 0, headEnd = name.size(), slot = 0;
  for (std::size_t i = 0; i < name.size(); ++count) {
    if (count == head) headEnd = i;
    starts[slot] = i;
    if (++slot == starts.size()) slot = 0;
    const auto b = static_cast<unsigned char>(name[i]);
    i += b < 0x80 ? 1 : std::max<std::size_t>(decodeAt(name, i).second, 1);
  }
  std::string out;
  if (maxChars == 0 || count <= maxChars) {
    appendShown(out, name);
    return out;
  }
  // The ring's oldest entry, where the slot now points, is character
  // count - tail - 1; the tail starts at the one after it.
  const std::size_t tailStart = tail == 0 ? name.size() : starts[slot + 1 == starts.size() ? 0 : slot + 1];
  appendShown(out, name.substr(0, headEnd));
  out += "\u2026";
  appendShown(out, name.substr(tailStart));
  return out;
}

}  // namespace forms
