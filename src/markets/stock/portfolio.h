#pragma once
// The portfolio: 30 stocks by 35 days of change codes and the 30 names, the
// data set each PortfolioMode selects, and the file that keeps them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/colour.h"
#include "forms/drive_c.h"
#include "markets/stock/data_file.h"

namespace markets::stock {

inline constexpr int kStocks = 30;
inline constexpr int kDays = 35;
inline constexpr int kCells = kStocks * kDays;       // 1050
inline constexpr int kFileValues = kCells + kStocks;  // 1080

// Cells 1..1050 (cell 0 unused), stock s day d at (s - 1) * 35 + d.
using Grid = std::array<std::int16_t, kCells + 1>;
// Entries 1..30 (entry 0 unused).
using Names = std::array<std::string, kStocks + 1>;
// Today's codes of stocks 1..30 (entry 0 unused).
using DayCodes = std::array<std::int16_t, kStocks + 1>;

constexpr int cellOf(int stock, int day) { return (stock - 1) * kDays + day; }

// One row of the mode table. A null caption keeps the window's design one;
// a null instruction window means "Istruzioni" does nothing.
struct ModeRow {
  const char* gridCaption;
  const char* correctionCaption;
  const char* folder;
  const char* file;
  const char* instructions;
};
const ModeRow& modeRow(std::int16_t mode);

// The cell colour of codes 0..9; nothing for any other value.
std::optional<forms::Colour> changeCodeColour(int code);

struct Portfolio {
  Grid grid{};
  Names names;
};

// The file of the mode into scratch; on any fault the portfolio stays
// empty. A name that is no UTF-8 is read as code page 1252, and the file
// is taken to be in that code page unless its names are UTF-8 beyond ASCII
// (or it starts with a byte-order mark).
Loaded readPortfolio(const forms::DriveC& drive, std::int16_t mode, Portfolio& into);

// The 1080 lines of the file, the names in the file's encoding: nothing
// when a name has a character that encoding cannot hold (bad takes the
// stock's number, unheld the character).
std::optional<forms::SequentialWriter> portfolioLines(const Grid& grid, const Names& names,
                                                      forms::TextEncoding encoding, int* bad = nullptr,
                                                      std::string* unheld = nullptr);

// The names of a file as read, from its bytes to UTF-8; answers the file's
// encoding.
forms::TextEncoding decodeNames(Names& names, bool byteOrderMark);

// The first stock whose name the next load would read other than as it is
// in names (code page 1252 bytes that look like UTF-8: "Ã©" would come back
// as "é"); 0 when every name reads back.
int nameNotReadBack(const forms::SequentialWriter& lines, const Names& names);

// Every day one place to the left, today's codes as day 35.
Grid shiftedIn(const Grid& grid, const DayCodes& today);

// The file has no quoting: a name with a comma or a double quote, or one
// that starts with a blank, would not read back as written.
bool storableName(const std::string& name);

}  // namespace markets::stock
