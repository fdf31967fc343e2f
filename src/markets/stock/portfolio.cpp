/*
 * Turns the portfolio file of a mode into a grid of codes and a list of names, and back into lines
 * for writing. Reading first collects everything in a scratch portfolio, then converts the names
 * to UTF-8 and works out the file's encoding. That encoding has to be handed back when the lines
 * are built, or the names would be written in other bytes. The lines can then be decoded once more
 * to see whether each name survives. The functions keep no state between calls.
 */
#include "markets/stock/portfolio.h"

#include <algorithm>

#include "forms/text.h"
#include "forms/text_encoding.h"

namespace markets::stock {

namespace {

constexpr const char* kMib30Folder = "c:\\vantalia\\mib30";
constexpr const char* kMib30File = "c:\\vantalia\\mib30\\mib30.dat";

constexpr ModeRow kDefaultRow{nullptr, nullptr, kMib30Folder, kMib30File, nullptr};
// The mode is the index, so the order of the rows must not change. Row 0 also serves every mode
// outside the table.
constexpr std::array<ModeRow, 7> kModes = {{
    kDefaultRow,
    {"ITALIA MIB30", "Correzione ITALIA MIB30", kMib30Folder, kMib30File, "Form42"},
    {"BORSA Valori", "Correzione ", "c:\\Quendri", "c:\\Quendri\\borsa.dat", "Form44"},
    {"Personale 2", "Correzione Personale 2", "c:\\vantalia\\personale2", "c:\\vantalia\\personale2\\personale2.dat",
     "Form44"},
    {"Personale 3", "Correzione Personale 3", "c:\\vantalia\\personale3", "c:\\vantalia\\personale3\\personale3.dat",
     "Form44"},
    {"Personale 4", "Correzione Personale 4", "c:\\vantalia\\personale4", "c:\\vantalia\\personale4\\personale4.dat",
     "Form44"},
    // Design captions and the default file, yet its own instructions.
    {nullptr, nullptr, kMib30Folder, kMib30File, "Form44"},
}};

// Indexed by code: 1 to 4 run from dark to pale red, 5 is white, and 6 to 9 run from pale to
// strong green.
constexpr std::array<forms::Colour, 10> kCodeColours = {
    0x00000000, 0x000000C0, 0x000000FF, 0x008080FF, 0x00C0C0FF,
    0x00FFFFFF, 0x00C0FFC0, 0x0080FF80, 0x0000FF00, 0x0000C000,
};

}  // namespace

const ModeRow& modeRow(std::int16_t mode) {
  return mode >= 1 && mode <= 6 ? kModes[static_cast<std::size_t>(mode)] : kModes[0];
}

std::optional<forms::Colour> changeCodeColour(int code) {
  if (code < 0 || code > 9) return std::nullopt;
  return kCodeColours[static_cast<std::size_t>(code)];
}

Loaded readPortfolio(const forms::DriveC& drive, std::int16_t mode, Portfolio& into) {
  Portfolio scratch;
  const ModeRow& row = modeRow(mode);
  Loaded loaded = loadValues(drive, row.folder, row.file, kFileValues, forms::Split::Values,
                             [&](std::size_t n, const std::string& value) -> const char* {
                               // Values are counted from 1: the 1050th is the last cell, the
                               // 1051st the name of stock 1. Any 16-bit number is accepted as a
                               // code, so readers of the grid cannot count on 0 to 9.
                               if (n <= static_cast<std::size_t>(kCells)) {
                                 const auto code = forms::parseInt16(value);
                                 if (!code) return "non è un numero valido";
                                 scratch.grid[n] = code.value;
                               } else {
                                 scratch.names[n - kCells] = value;
                               }
                               return nullptr;
                             });
  if (loaded.file.state != FileState::Ok) {
    // The caller's earlier portfolio is cleared too, not kept.
    into = Portfolio{};
    return loaded;
  }
  loaded.file.encoding = decodeNames(scratch.names, loaded.byteOrderMark);
  into = std::move(scratch);
  return loaded;
}

forms::TextEncoding decodeNames(Names& names, bool byteOrderMark) {
  // The whole list is judged before any name is converted, since afterwards every name would pass
  // as UTF-8. One name that fails makes the file code page 1252, yet names that are valid UTF-8
  // stay as they are. Plain ASCII names without a mark also give 1252.
  bool beyondAscii = false, allUtf8 = true;
  for (int s = 1; s <= kStocks; ++s) {
    const std::string& name = names[static_cast<std::size_t>(s)];
    beyondAscii = beyondAscii || std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
    allUtf8 = allUtf8 && forms::isUtf8(name);
  }
  for (int s = 1; s <= kStocks; ++s) {
    std::string& name = names[static_cast<std::size_t>(s)];
    if (!forms::isUtf8(name)) name = forms::utf8FromCp1252(name);
  }
  return allUtf8 && (beyondAscii || byteOrderMark) ? forms::TextEncoding::Utf8 : forms::TextEncoding::Cp1252;
}

int nameNotReadBack(const forms::SequentialWriter& lines, const Names& names) {
  Names read;
  // The writer's lines count from 0, so stock 1 is at index 1050. The writer must hold all the
  // lines portfolioLines makes.
  for (int s = 1; s <= kStocks; ++s)
    read[static_cast<std::size_t>(s)] = lines.lines()[static_cast<std::size_t>(kCells + s - 1)];
  // The mark affects only the returned encoding, which is not needed here, so false changes
  // nothing in the names.
  decodeNames(read, false);
  for (int s = 1; s <= kStocks; ++s)
    if (read[static_cast<std::size_t>(s)] != names[static_cast<std::size_t>(s)]) return s;
  return 0;
}

std::optional<forms::SequentialWriter> portfolioLines(const Grid& grid, const Names& names,
                                                      forms::TextEncoding encoding, int* bad, std::string* unheld) {
  forms::SequentialWriter w;
  w.reserve(kFileValues);
  for (int c = 1; c <= kCells; ++c) w.number(grid[static_cast<std::size_t>(c)]);
  for (int s = 1; s <= kStocks; ++s) {
    forms::Encoded e = forms::encodeText(names[static_cast<std::size_t>(s)], encoding);
    if (!e.ok) {
      // Set only on failure; a caller must not read bad or unheld after a success.
      if (bad) *bad = s;
      if (unheld) *unheld = e.unheld;
      return std::nullopt;
    }
    w.text(std::move(e.bytes));
  }
  return w;
}

Grid shiftedIn(const Grid& grid, const DayCodes& today) {
  Grid out = grid;
  // Going up through the days, each cell is read before it is overwritten, so one copy is enough.
  // Day 1 drops out. The loop stops at day 34 because day 36 of a stock would be day 1 of the
  // next.
  for (int d = 1; d < kDays; ++d)
    for (int s = 1; s <= kStocks; ++s)
      out[static_cast<std::size_t>(cellOf(s, d))] = out[static_cast<std::size_t>(cellOf(s, d + 1))];
  for (int s = 1; s <= kStocks; ++s)
    out[static_cast<std::size_t>(cellOf(s, kDays))] = today[static_cast<std::size_t>(s)];
  return out;
}

bool storableName(const std::string& name) {
  if (!name.empty() && (name.front() == ' ' || name.front() == '\t')) return false;
  return name.find_first_of(",\"\r\n") == std::string::npos;
}

}  // namespace markets::stock
