#pragma once
// The TOTIP column: a pair of signs for each of six races, held as a pair
// code 1..9 ("1 1", "1 X", .., "2 2"), and two different horses of 1..16 for
// the "Corsa +". It passes the exclusion grid (no excluded pair in its race,
// no excluded horse), the comparison column (its coincidences within the
// limits) and the quantity limits (how many races carry each pair code).

#include <array>
#include <cstdint>

#include "betting/betting_vars.h"
#include "forms/random.h"

namespace betting::totip {

inline constexpr int kRaces = 6;
inline constexpr int kPairCodes = 9;
inline constexpr int kHorses = 16;
inline constexpr long long kBudget = 40000;

// The first sign changes every three codes, the second cycles within them.
const char* firstSign(int pairCode);
const char* secondSign(int pairCode);
const char* pairCaption(int pairCode);  // "1 X"

struct Column {
  std::array<int, kRaces + 1> pairs{};  // races 1..6
  int horseA = 0, horseB = 0;
};

// Six pair codes, then A and B; A and B again, both, while they are equal.
Column drawColumn(forms::Random& random);

struct Limits {
  std::int16_t coincidencesMin = 0, coincidencesMax = 8;
  std::array<std::int16_t, kPairCodes + 1> quantityMin{};  // by pair code
  std::array<std::int16_t, kPairCodes + 1> quantityMax{};
};

int coincidences(const Column& c, const BettingVars& v);
int quantity(const Column& c, int pairCode);

// 0 exclusion grid, 1 comparison column, 2 quantity limits, or common::kPass.
int firstRefusingFilter(const Column& c, const BettingVars& v, const Limits& limits);

}  // namespace betting::totip
