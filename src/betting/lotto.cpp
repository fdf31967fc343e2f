/*
 * Draws a play and tests it against the settings, one filter after another, stopping at the first
 * that refuses. The play is counted by class, by chosen number and by divisor, and each count is
 * put to the admits of the matching Bounds. Nothing here retries: the caller's search pairs
 * drawPlay with firstRefusingFilter and draws again after a refusal.
 */
#include "betting/lotto.h"

#include <cstddef>

#include "common/distinct_draw.h"
#include "common/generate_and_test.h"

namespace betting::lotto {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

int matches(const Play& play, int value) {
  int count = 0;
  for (int n : play)
    if (n == value) ++count;
  return count;
}

}  // namespace

// 90 / 10 would give 9, one past the last of the nine classes, so 90 joins 1..9.
int decadeClass(int n) { return n == 90 ? 0 : n / 10; }
int cadence(int n) { return n % 10; }

Play drawPlay(forms::Random& random) {
  Play play{};
  common::drawDistinct(random, play, kRange);
  return play;
}

int presenceCount(const Play& play, const Settings& s) {
  int count = 0;
  for (std::int16_t box : s.presence) count += matches(play, box);
  return count;
}

int groupCount(const Play& play, const Settings& s, int group) {
  int count = 0;
  for (int j = 0; j < kGroupSize; ++j) count += matches(play, s.groupNumbers[at(group * kGroupSize + j)]);
  return count;
}

int firstRefusingFilter(const Play& play, const Settings& s, std::int16_t& presence) {
  std::array<int, kDecades> decades{};
  std::array<int, kCadences> cadences{};
  for (int n : play) {
    ++decades[at(decadeClass(n))];
    ++cadences[at(cadence(n))];
  }
  for (int d = 0; d < kDecades; ++d)
    if (!s.decades[at(d)].admits(decades[at(d)])) return kDecadesAndCadences;
  for (int c = 0; c < kCadences; ++c)
    if (!s.cadences[at(c)].admits(cadences[at(c)])) return kDecadesAndCadences;

  presence = static_cast<std::int16_t>(presenceCount(play, s));
  if (!s.presenceBounds.admits(presence)) return kPresence;

  // One number can count under several divisors: 12 counts for 2, 3, 4, 6 and 12.
  for (int i = 0; i < kDivisors; ++i) {
    int count = 0;
    for (int n : play)
      if (n % kDivisorValues[at(i)] == 0) ++count;
    if (!s.divisors[at(i)].admits(count)) return kDivisibility;
  }

  for (int g = 0; g < kGroups; ++g)
    if (!s.groups[at(g)].admits(groupCount(play, s, g))) return kGroupCounter;
  return common::kPass;
}

}  // namespace betting::lotto
