#pragma once
// The overdue rankings of the statistics section, with no window in them.
// Scores are built afresh from the spin record at every click; their sums
// are held in 32 bits, since a run, street or sixline of numbers absent for
// a few thousand spins passes 32767.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/roulette/roulette_vars.h"

namespace games::roulette {

// Delay less hits plus 1000, for the numbers 0..36.
std::array<std::int32_t, 37> overdueScores(const RouletteVars& v);
// Delay plus 1000, for the numbers 1..36 (entry 0 unused).
std::array<std::int32_t, 37> delayScores(const RouletteVars& v);

// The passes of one ranking of runs of m consecutive numbers (0 included,
// no wrap past 36): pass p gives the first number of the run with the p-th
// highest sum of overdue scores, equal sums to the lower start. A pass that
// finds no sum above 0 gives nothing.
std::vector<std::optional<int>> rankRuns(const RouletteVars& v, int m, int passes);

// The twelve streets (first numbers 1, 4, ..., 34) and the six sixlines
// (1, 7, ..., 31) by their summed delay scores, highest first, equal sums in
// table order; each entry is the group's first number.
std::array<int, 12> rankStreets(const RouletteVars& v);
std::array<int, 6> rankSixlines(const RouletteVars& v);

}  // namespace games::roulette
