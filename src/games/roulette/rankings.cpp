#include "games/roulette/rankings.h"

#include <cstddef>

namespace games::roulette {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Each pass takes the first group whose sum beats the best so far, starting
// from 0, then clears it so that it never wins again.
std::optional<int> takeBest(std::vector<std::int32_t>& sums) {
  std::int32_t best = 0;
  std::optional<int> winner;
  for (std::size_t j = 0; j < sums.size(); ++j)
    if (sums[j] > best) {
      best = sums[j];
      winner = static_cast<int>(j);
    }
  if (winner) sums[at(*winner)] = 0;
  return winner;
}

// Groups of `size` consecutive numbers from `first`, one every `size`.
template <std::size_t Groups>
std::array<int, Groups> rankGroups(const RouletteVars& v, int size) {
  const auto score = delayScores(v);
  std::vector<std::int32_t> sums(Groups, 0);
  for (std::size_t j = 0; j < Groups; ++j)
    for (int k = 0; k < size; ++k) sums[j] += score[at(static_cast<int>(j) * size + 1 + k)];
  std::array<int, Groups> out{};
  for (std::size_t i = 0; i < Groups; ++i) {
    // Every sum not yet cleared is at least 1000 * size, so a pass always wins.
    const auto j = takeBest(sums);
    out[i] = j ? *j * size + 1 : 0;
  }
  return out;
}

}  // namespace

std::array<std::int32_t, 37> overdueScores(const RouletteVars& v) {
  std::array<std::int32_t, 37> s{};
  for (int k = 0; k <= 36; ++k) s[at(k)] = 1000 - v.HitCount[at(k)] + v.NumberDelay[at(k)];
  return s;
}

std::array<std::int32_t, 37> delayScores(const RouletteVars& v) {
  std::array<std::int32_t, 37> s{};
  for (int k = 1; k <= 36; ++k) s[at(k)] = v.NumberDelay[at(k)] + 1000;
  return s;
}

std::vector<std::optional<int>> rankRuns(const RouletteVars& v, int m, int passes) {
  const auto score = overdueScores(v);
  std::vector<std::int32_t> sums(at(38 - m), 0);
  for (int k = 0; k <= 37 - m; ++k)
    for (int i = 0; i < m; ++i) sums[at(k)] += score[at(k + i)];
  std::vector<std::optional<int>> out;
  for (int p = 0; p < passes; ++p) out.push_back(takeBest(sums));
  return out;
}

std::array<int, 12> rankStreets(const RouletteVars& v) { return rankGroups<12>(v, 3); }
std::array<int, 6> rankSixlines(const RouletteVars& v) { return rankGroups<6>(v, 6); }

}  // namespace games::roulette
