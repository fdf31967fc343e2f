#pragma once
// The eight rankings of the stocks over a span of days, and the placing of
// the stocks from the highest score down.

#include <array>
#include <cstdint>
#include <vector>

#include "markets/stock/portfolio.h"

namespace markets::stock {

enum class Ranking { Sum, Positives, Negatives, Passages, PositiveRun, NegativeRun, Balance, ChosenCode };

// Scores of stocks 1..30 (entry 0 unused). Stored codes may be any 16-bit
// value, so a sum is kept in 32 bits where 16 would overflow.
using Scores = std::array<std::int32_t, kStocks + 1>;

// Days first..min(last, 35); none when first > last. first is at least 1.
// chosen: the code counted by Ranking::ChosenCode.
Scores scoreStocks(const Grid& grid, Ranking ranking, int first, int last, int chosen = 0);

// Below every score codes 0..9 can give; it also marks a placed stock.
std::int32_t sentinelOf(Ranking ranking);

struct Placed {
  int stock;
  std::int32_t score;
};

// One selection pass a row: the highest score above the sentinel wins, the
// lower stock on ties. A pass with no winner ends the table early.
std::vector<Placed> rankStocks(Scores scores, std::int32_t sentinel);

}  // namespace markets::stock
