/*
 * Gives each stock a score over a span of days, then lists the stocks from the highest score down.
 * The scores pass from the first step to the second in an array indexed by stock. The sentinel
 * used for placing must be the one for the ranking that made the scores.
 */
#include "markets/stock/ranking.h"

#include <algorithm>

namespace markets::stock {

namespace {

bool rise(int c) { return c > 5; }
bool fall(int c) { return c > 0 && c < 5; }

std::int32_t scoreOf(const Grid& g, int s, Ranking r, int first, int last, int chosen) {
  const auto code = [&](int d) -> int { return g[static_cast<std::size_t>(cellOf(s, d))]; };
  std::int32_t score = 0;
  std::int32_t run = 0;
  for (int d = first; d <= last; ++d) {
    const int c = code(d);
    switch (r) {
      case Ranking::Sum: score += c; break;
      case Ranking::Positives: score += rise(c) ? 1 : 0; break;
      case Ranking::Negatives: score += fall(c) ? 1 : 0; break;
      // Only neighbouring days are compared: 7, 3 counts once, while 7, 5, 3 counts nothing.
      case Ranking::Passages:
        // Day 35 starts no pair; the pair may reach the day after the span.
        if (d < kDays) {
          const int n = code(d + 1);
          if ((rise(c) && n < 5) || (c < 5 && rise(n))) ++score;
        }
        break;
      case Ranking::PositiveRun:
        if (rise(c)) {
          ++run;
        } else {
          score = std::max(score, run);
          run = 0;
        }
        break;
      case Ranking::NegativeRun:
        // A code of 0 or below neither extends nor ends the run.
        if (fall(c)) {
          ++run;
        } else if (c >= 5) {
          score = std::max(score, run);
          run = 0;
        }
        break;
      case Ranking::Balance: score += c >= 5 ? 1 : fall(c) ? -1 : 0; break;
      case Ranking::ChosenCode: score += c == chosen ? 1 : 0; break;
    }
  }
  // A run that lasts to the final day has not been closed in the loop. With 6, 7, 5, 8, 8, 9 the
  // loop leaves 2, and this line raises it to 3.
  if (r == Ranking::PositiveRun || r == Ranking::NegativeRun) score = std::max(score, run);
  return score;
}

}  // namespace

Scores scoreStocks(const Grid& grid, Ranking ranking, int first, int last, int chosen) {
  Scores scores{};
  last = std::min(last, kDays);
  for (int s = 1; s <= kStocks; ++s)
    scores[static_cast<std::size_t>(s)] = scoreOf(grid, s, ranking, first, last, chosen);
  return scores;
}

// A balance can fall to -35, so -1 would hide valid scores.
std::int32_t sentinelOf(Ranking ranking) { return ranking == Ranking::Balance ? -1000 : -1; }

// The scores are a copy, so marking placed stocks leaves the caller's array alone. Scores 4, 7, 7
// for stocks 1 to 3 place 2, 3, 1.
std::vector<Placed> rankStocks(Scores scores, std::int32_t sentinel) {
  std::vector<Placed> out;
  for (int row = 1; row <= kStocks; ++row) {
    std::int32_t best = sentinel;
    int winner = 0;
    for (int s = 1; s <= kStocks; ++s) {
      if (scores[static_cast<std::size_t>(s)] > best) {
        best = scores[static_cast<std::size_t>(s)];
        winner = s;
      }
    }
    if (winner == 0) break;
    out.push_back({winner, best});
    scores[static_cast<std::size_t>(winner)] = sentinel;
  }
  return out;
}

}  // namespace markets::stock
