#pragma once
// The roulette window's rules, with no window in them: the spin record, the
// five properties a number shows, which spin stands in which grid cell, the
// arrow of a grid and the paint of a cell by property.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/colour.h"
#include "games/roulette/roulette_vars.h"

namespace games::roulette {

inline constexpr int kMaxSpins = 11000;  // the room of SpinHistory
inline constexpr int kHighest = 36;
inline constexpr int kGrids = 7;

// The colours of the property values: the indicators, the legend over the
// grids and the paint buttons show each value on the same ground.
namespace palette {
inline constexpr forms::Colour kRed = 0x000000FF;
inline constexpr forms::Colour kBlack = 0x00000000;
inline constexpr forms::Colour kYellow = 0x0000FFFF;
inline constexpr forms::Colour kMagenta = 0x00FF00FF;
inline constexpr forms::Colour kOrange = 0x000080FF;
inline constexpr forms::Colour kLightBlue = 0x00FF8080;
inline constexpr forms::Colour kGreen = 0x0000C000;
inline constexpr forms::Colour kBlue = 0x00C00000;
inline constexpr forms::Colour kPurple = 0x00800080;
inline constexpr forms::Colour kBrown = 0x000040C0;
inline constexpr forms::Colour kOlive = 0x00008080;
inline constexpr forms::Colour kDarkBlue = 0x00400000;
inline constexpr forms::Colour kWhite = 0x00FFFFFF;
}  // namespace palette

// What the window's load sets: no spins, and the black numbers. The
// entries outside the ranges in use are left alone.
void emptyRecord(RouletteVars& v);

// The history holds kMaxSpins: a key then refuses its spin before it
// changes anything.
bool recordIsFull(const RouletteVars& v);
// Counts, stores and ages one spin of n (0..36). A full record refuses it
// before anything changes: false.
bool recordSpin(RouletteVars& v, int n);

bool isBlack(const RouletteVars& v, int n);

// One indicator's look: background and caption.
struct Look {
  forms::Colour back;
  const char* caption;
};
// What every indicator shows for 0; the zero alone also turns their text
// white, for good.
inline constexpr Look kZeroLook{palette::kGreen, "0"};
inline constexpr forms::Colour kZeroText = palette::kWhite;
// Colour, parity, half, dozen and column of n in 1..36, as the indicators
// Label11(0)..Label11(4) show them; kZeroLook in all five for 0.
std::array<Look, 5> indicatorsFor(const RouletteVars& v, int n);

// Grid k (1..7): side k + 2, side * side - 1 cells, the bottom-right corner
// missing.
constexpr int gridSide(int k) { return k + 2; }
constexpr int gridCells(int k) { return gridSide(k) * gridSide(k) - 1; }
// Cell i (1..cells) lies on the arrow: the main diagonal, the last column
// or the last row.
bool isArrowCell(int side, int i);
// The index into SpinHistory of the spin that cell i of a grid of `cells`
// shows after `count` spins; 0 while no spin has reached it.
int spinShownIn(int count, int cells, int i);

// The paint buttons Command1..Command5, by property.
enum class Paint { RedBlack, EvenOdd, Half, Dozen, Column };
struct CellColours {
  forms::Colour back, fore;
};
// The colours a cell showing `caption` takes; nothing for an empty cell,
// a 0 or a caption that is no number of the wheel.
std::optional<CellColours> paintFor(const RouletteVars& v, Paint p, const std::string& caption);

// The colours every key first gives every cell.
inline constexpr CellColours kPlainCell{forms::sys::HighlightText, palette::kBlack};

}  // namespace games::roulette
