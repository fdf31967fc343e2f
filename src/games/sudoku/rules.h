#pragma once
// The sudoku's rules, apart from its windows: cell numbering and places,
// the 24 peer tests of a cell, the points of a placement, the hint draw,
// the solution generator and the control code.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace games::sudoku {

inline constexpr int kCells = 81;

// Cell k (1..81), numbered row by row; boxes 1..9 row by row.
struct CellPlace {
  int row = 0, column = 0, box = 0;
};
CellPlace placeOf(int cell);
inline int cellAt(int row, int column) { return 9 * (row - 1) + column; }

// Twips of the n-th row or column (1..9) from the grid's first one: a pitch
// of 840 within a box and 120 more between boxes.
inline double gridOffset(int n) { return 840.0 * (n - 1) + 120.0 * ((n - 1) / 3); }

// The peer tests of a cell in their order: the 8 others of its row left to
// right, of its column top to bottom, of its box row by row. The four box
// cells in its row or column stand twice.
using PeerList = std::array<int, 24>;
PeerList peersOf(int cell);

struct PeerCounts {
  std::int16_t empty = 0, filled = 0;
};
// isEmpty(k): whether cell k's caption is the empty text.
PeerCounts countPeers(int cell, const std::function<bool(int)>& isEmpty);

// The outcome of a placement of `selected` where the solution holds
// `solution`: a right digit wins the empty count, a wrong one loses the
// filled count, a count of 0 taken (and stored) as 1. The score stays in
// 16 bits: a loss past -32768 holds it there.
struct Placement {
  bool right = false;
  std::int16_t points = 0;
  std::int16_t score = 0;
};
Placement place(std::int16_t selected, std::int16_t solution, PeerCounts& counts, std::int16_t score);

// The first empty cell in cell order; 0 on a full grid.
int firstEmptyCell(const std::function<bool(int)>& isEmpty);

// The cell a hint fills: draws 1..81 until an empty cell comes up. With no
// empty cell it draws nothing and answers 0.
int hintCell(const std::function<bool(int)>& isEmpty, const std::function<int()>& draw81);

// The control code of a final score: the fraction of score / divisor, also
// for a negative score, rounded half to even to 6 decimals, as a whole
// number 0..1000000 in plain digits.
inline constexpr double kControlCodeDivisor = 7.3219;
std::int32_t controlCodeValue(std::int16_t score, double divisor = kControlCodeDivisor);
std::string controlCodeText(std::int16_t score, double divisor = kControlCodeDivisor);

// The generator: up to 9999 attempts, each of up to 799 draws, filling
// cells in order with a digit that no earlier cell of its row, column or
// box holds. No backtracking: an attempt that runs out of draws starts over.
inline constexpr int kMaxAttempts = 9999;
inline constexpr int kFirstDrawLevel = 200;
inline constexpr int kLastDrawLevel = 1000;  // reaching it ends the attempt

using Grid = std::array<std::array<std::int16_t, 10>, 10>;

// What the generator's window shows while it runs.
class GenerationView {
 public:
  virtual ~GenerationView() = default;
  virtual void attemptStarts(int attempt) = 0;
  virtual void drawLevel(int level) = 0;
  virtual void accepted(int cell, int digit, int attempt) = 0;
};

struct Generation {
  bool solved = false;
  int attempts = 0;  // of the last attempt made
};

// drawDigit: one draw 1..9 (the window seeds before each). On success the
// grid holds the solution.
Generation generate(Grid& grid, std::int16_t& boxColumnStart, const std::function<int()>& drawDigit,
                    GenerationView& view);

// Whether a grid of 81 digits (element k for cell k) is a sudoku solution.
bool isSolution(const std::function<int(int)>& digitOf);

}  // namespace games::sudoku
