/*
 * Works out the sudoku's rules on plain cell numbers and digits, reaching the board only through
 * callbacks. placeOf is the base: peersOf builds a cell's list of tests from it, and countPeers
 * and isSolution walk that list. place turns a PeerCounts, such as countPeers returns, into points
 * and a new score. generate fills the caller's grid and reports its progress to the view. No
 * function keeps state between calls.
 */
#include "games/sudoku/rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/text.h"

namespace games::sudoku {

CellPlace placeOf(int cell) {
  CellPlace p;
  p.row = (cell - 1) / 9 + 1;
  p.column = (cell - 1) % 9 + 1;
  // Integer division gives the box: cell 50 is row 6, column 5, so 3 * (5 / 3) + 4 / 3 + 1 = 5.
  // cell must be 1..81.
  p.box = 3 * ((p.row - 1) / 3) + (p.column - 1) / 3 + 1;
  return p;
}

PeerList peersOf(int cell) {
  const CellPlace p = placeOf(cell);
  PeerList out{};
  std::size_t n = 0;
  for (int j = 1; j <= 9; ++j)
    if (j != p.column) out[n++] = cellAt(p.row, j);
  for (int i = 1; i <= 9; ++i)
    if (i != p.row) out[n++] = cellAt(i, p.column);
  const int firstRow = 3 * ((p.row - 1) / 3) + 1, firstColumn = 3 * ((p.column - 1) / 3) + 1;
  for (int i = firstRow; i < firstRow + 3; ++i)
    for (int j = firstColumn; j < firstColumn + 3; ++j)
      if (cellAt(i, j) != cell) out[n++] = cellAt(i, j);
  return out;
}

PeerCounts countPeers(int cell, const std::function<bool(int)>& isEmpty) {
  PeerCounts c;
  for (int peer : peersOf(cell)) {
    if (isEmpty(peer)) ++c.empty;
    else ++c.filled;
  }
  return c;
}

Placement place(std::int16_t selected, std::int16_t solution, PeerCounts& counts, std::int16_t score) {
  constexpr int kMin = std::numeric_limits<std::int16_t>::min(), kMax = std::numeric_limits<std::int16_t>::max();
  Placement p;
  p.right = selected == solution;
  std::int16_t& count = p.right ? counts.empty : counts.filled;
  // count refers into the caller's counts, so the 1 is stored there too.
  if (count == 0) count = 1;
  p.points = count;
  // Summed as int, so that -32760 less 24 reaches the clamp as -32784 instead of wrapping.
  const int next = p.right ? score + p.points : score - p.points;
  p.score = static_cast<std::int16_t>(std::clamp(next, kMin, kMax));
  return p;
}

int firstEmptyCell(const std::function<bool(int)>& isEmpty) {
  for (int k = 1; k <= kCells; ++k)
    if (isEmpty(k)) return k;
  return 0;
}

int hintCell(const std::function<bool(int)>& isEmpty, const std::function<int()>& draw81) {
  // Without this test a full grid would keep the loop below drawing for ever.
  if (firstEmptyCell(isEmpty) == 0) return 0;
  for (;;) {
    const int n = draw81();
    if (n >= 1 && n <= kCells && isEmpty(n)) return n;
  }
}

std::int32_t controlCodeValue(std::int16_t score, double divisor) {
  const double q = static_cast<double>(score) / divisor;
  // floor, not truncation, keeps the fraction positive: 100 / 7.3219 = 13.657657 gives 657657, and
  // -100 gives -13.657657 + 14, so 342343.
  const double f = q - std::floor(q);
  const double r = forms::roundHalfEven(f, 6);
  return static_cast<std::int32_t>(std::llround(r * 1000000.0));
}

std::string controlCodeText(std::int16_t score, double divisor) {
  return forms::formatInt(controlCodeValue(score, divisor));
}

Generation generate(Grid& grid, std::int16_t& boxColumnStart, const std::function<int()>& drawDigit,
                    GenerationView& view) {
  Generation g;
  for (;;) {
    ++g.attempts;
    if (g.attempts > kMaxAttempts) {
      g.attempts = kMaxAttempts;
      return g;
    }
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 9; ++j) grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 0;
    view.attemptStarts(g.attempts);
    int placed = 0, level = kFirstDrawLevel;
    bool abandoned = false;
    for (int row = 1; row <= 9 && !abandoned; ++row) {
      for (int column = 1; column <= 9 && !abandoned; ++column) {
        auto& rowCells = grid[static_cast<std::size_t>(row)];
        for (;;) {
          ++level;
          view.drawLevel(level);
          // The draws are shared by the whole attempt, not given to each cell. A cell that no
          // digit fits any more uses up the rest, and this is the only way out of it.
          if (level == kLastDrawLevel) {
            abandoned = true;
            break;
          }
          const auto d = static_cast<std::int16_t>(drawDigit());
          rowCells[static_cast<std::size_t>(column)] = d;
          int inRow = 0, inColumn = 0;
          for (int j = 1; j <= 9; ++j) inRow += rowCells[static_cast<std::size_t>(j)] == d;
          for (int i = 1; i <= 9; ++i)
            inColumn += grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] == d;
          // d is already in the cell, so a count of 1 is the cell itself. A refused digit stays
          // until the next draw overwrites it.
          if (inRow > 1 || inColumn > 1) continue;
          const int firstRow = row > 6 ? 7 : row > 3 ? 4 : 1;
          boxColumnStart = static_cast<std::int16_t>(column > 6 ? 7 : column > 3 ? 4 : 1);
          int inBox = 0;
          for (int i = firstRow; i <= firstRow + 2; ++i)
            for (int j = boxColumnStart; j <= boxColumnStart + 2; ++j)
              inBox += grid[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] == d;
          if (inBox > 1) continue;
          ++placed;
          view.accepted(placed, d, g.attempts);
          break;
        }
      }
    }
    if (!abandoned) {
      g.solved = true;
      return g;
    }
  }
}

bool isSolution(const std::function<int(int)>& digitOf) {
  for (int k = 1; k <= kCells; ++k) {
    const int d = digitOf(k);
    // Needed besides the peer tests, which only compare digits and would accept a 10.
    if (d < 1 || d > 9) return false;
    for (int peer : peersOf(k))
      if (digitOf(peer) == d) return false;
  }
  return true;
}

}  // namespace games::sudoku
