/*
 * Draws TOTIP columns and judges them against the user's marks and limits. drawColumn makes a
 * candidate, and firstRefusingFilter runs it through the exclusion grid, then coincidences, then
 * quantity, stopping at the first that refuses. The functions keep no state: marks come in through
 * BettingVars and limits through Limits.
 */
#include "betting/totip.h"

#include <array>

#include "common/distinct_draw.h"
#include "common/generate_and_test.h"

namespace betting::totip {

namespace {

constexpr std::array<const char*, 3> kSigns = {"1", "X", "2"};
constexpr std::array<const char*, kPairCodes> kPairCaptions = {"1 1", "1 X", "1 2", "X 1", "X X",
                                                                "X 2", "2 1", "2 X", "2 2"};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

bool validCode(int pairCode) { return pairCode >= 1 && pairCode <= kPairCodes; }

}  // namespace

// Codes count from 1, hence the shift before dividing. Code 6 gives 5 / 3 = 1 and 5 % 3 = 2, so
// "X" and "2", the same pair as its caption "X 2". A code outside 1..9 yields an empty string.
const char* firstSign(int pairCode) { return validCode(pairCode) ? kSigns[at((pairCode - 1) / 3)] : ""; }
const char* secondSign(int pairCode) { return validCode(pairCode) ? kSigns[at((pairCode - 1) % 3)] : ""; }
const char* pairCaption(int pairCode) { return validCode(pairCode) ? kPairCaptions[at(pairCode - 1)] : ""; }

Column drawColumn(forms::Random& random) {
  Column c;
  for (int r = 1; r <= kRaces; ++r) c.pairs[at(r)] = static_cast<int>(random.wholeNumber(kPairCodes));
  std::array<int, 2> horses{};
  common::drawDistinct(random, horses, kHorses);
  c.horseA = horses[0];
  c.horseB = horses[1];
  return c;
}

// The result lies between 0 and 8: one for each race whose drawn pair is marked, and one for each
// marked horse.
int coincidences(const Column& c, const BettingVars& v) {
  int count = 0;
  for (int r = 1; r <= kRaces; ++r)
    if (v.TotipComparePairs[at(r)][at(c.pairs[at(r)])] == 1) ++count;
  if (v.TotipCompareHorses[at(c.horseA)] == 1) ++count;
  if (v.TotipCompareHorses[at(c.horseB)] == 1) ++count;
  return count;
}

int quantity(const Column& c, int pairCode) {
  int count = 0;
  for (int r = 1; r <= kRaces; ++r)
    if (c.pairs[at(r)] == pairCode) ++count;
  return count;
}

int firstRefusingFilter(const Column& c, const BettingVars& v, const Limits& limits) {
  // An excluded entry holds its own code or number, so the test compares the
  // stored values with what was drawn.
  for (int r = 1; r <= kRaces; ++r)
    for (int j = 1; j <= kPairCodes; ++j)
      if (v.TotipExcludedPairs[at(r)][at(j)] == c.pairs[at(r)]) return 0;
  for (int h = 1; h <= kHorses; ++h)
    if (v.TotipExcludedHorses[at(h)] == c.horseA || v.TotipExcludedHorses[at(h)] == c.horseB) return 0;

  const int count = coincidences(c, v);
  if (count > limits.coincidencesMax || count < limits.coincidencesMin) return 1;

  // The nine quantities of a column add up to six, one per race, so minimums totalling more than
  // six let no column pass.
  for (int code = 1; code <= kPairCodes; ++code) {
    const int q = quantity(c, code);
    if (q < limits.quantityMin[at(code)] || q > limits.quantityMax[at(code)]) return 2;
  }
  return common::kPass;
}

}  // namespace betting::totip
