/*
 * Turns the team values typed for each match into weights, draws one random sign per match from
 * them, and tests the finished column against the two filter tables and the sign limits. Weights
 * must be computed first, because a draw only compares a number with the thresholds they hold.
 * Nothing is kept between calls: the caller owns the weights, the tables and the random source.
 */
#include "betting/totocalcio.h"

#include <cmath>
#include <limits>

#include "common/generate_and_test.h"

namespace betting::totocalcio {

namespace {

bool fits16(long long v) {
  return v >= std::numeric_limits<std::int16_t>::min() && v <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

const char* signCaption(int code) {
  switch (code) {
    case kHome: return "1";
    case kDraw: return "X";
    case kAway: return "2";
    default: return "";
  }
}

std::optional<Weights> weightsFor(std::int16_t home, std::int16_t away) {
  const long long sum = home + away;
  // Halved and tenths taken as real numbers, rounded down (towards minus
  // infinity for values below 0).
  const auto draw = static_cast<long long>(std::floor(static_cast<double>(sum) / 2.0));
  // With 10 typed for both teams, h is 10 + floor(2.0) = 12, draw is 10 and total is 32. Number 17
  // then falls above 12 but not above 22, so signFor returns kDraw.
  const long long h = home + static_cast<long long>(std::floor(static_cast<double>(home) / 10.0 + 1.0));
  const long long awayAndHome = away + h;
  const long long total = awayAndHome + draw;
  if (!fits16(sum) || !fits16(h) || !fits16(awayAndHome) || !fits16(total) || !fits16(h + draw))
    return std::nullopt;
  return Weights{static_cast<std::int16_t>(h), static_cast<std::int16_t>(draw), away,
                 static_cast<std::int16_t>(total)};
}

int signFor(const Weights& w, float u) {
  const long long r = forms::wholeNumberFrom(u, w.total);
  if (r <= w.home) return kHome;
  if (r <= w.home + w.draw) return kDraw;
  return kAway;
}

Column drawColumn(const std::array<Weights, kMatches + 1>& weights, forms::Random& random) {
  Column c{};
  for (int m = 1; m <= kMatches; ++m) c[static_cast<std::size_t>(m)] = signFor(weights[static_cast<std::size_t>(m)], random.next());
  return c;
}

int filterMatchCount(const Column& column, const BettingVars::SignTable& table) {
  int count = 0;
  for (std::size_t m = 1; m <= kMatches; ++m)
    if (table[static_cast<std::size_t>(column[m])][m] == 1) ++count;
  return count;
}

int firstRefusingFilter(const Column& column, const BettingVars::SignTable& column1,
                        const BettingVars::SignTable& column2, const Limits& limits) {
  const int first = filterMatchCount(column, column1);
  // The returned 0, 1 or 2 is the index of the window's refusal counter, so changing the order of
  // these tests changes which count goes up.
  if (first < limits.column1Min || first > limits.column1Max) return 0;
  const int second = filterMatchCount(column, column2);
  if (second < limits.column2Min || second > limits.column2Max) return 1;
  std::array<int, 4> counts{};
  for (std::size_t m = 1; m <= kMatches; ++m) ++counts[static_cast<std::size_t>(column[m])];
  for (std::size_t s = kHome; s <= kAway; ++s)
    if (counts[s] < limits.signMin[s] || counts[s] > limits.signMax[s]) return 2;
  return common::kPass;
}

}  // namespace betting::totocalcio
