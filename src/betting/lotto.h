#pragma once
// The LOTTO single-wheel play: five different numbers of 1..90, kept in the
// order drawn. It passes five filters in this order, each a minimum and a
// maximum per class, both included: decades (90 in class 0), cadences (the
// last digit), the presence of up to sixteen chosen numbers, divisibility by
// 2..9 and 11..14, and nine groups of five chosen numbers. Decades and
// cadences share one reject counter.

#include <array>
#include <cstdint>

#include "forms/random.h"

namespace betting::lotto {

inline constexpr int kNumbers = 5;
inline constexpr int kRange = 90;
inline constexpr long long kBudget = 50000;
inline constexpr int kDecades = 9;
inline constexpr int kCadences = 10;
inline constexpr int kPresenceBoxes = 16;
inline constexpr int kDivisors = 12;
inline constexpr int kGroups = 9;
inline constexpr int kGroupSize = 5;
inline constexpr std::array<int, kDivisors> kDivisorValues = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14};

using Play = std::array<int, kNumbers>;

// Class 0 holds 1..9 and 90; class d holds 10d..10d + 9.
int decadeClass(int n);
int cadence(int n);

struct Bounds {
  std::int16_t min = 0, max = 5;
  bool admits(int count) const { return count >= min && count <= max; }
};

// What the window's boxes hold, read once per press.
struct Settings {
  std::array<Bounds, kDecades> decades{};
  std::array<Bounds, kCadences> cadences{};
  std::array<std::int16_t, kPresenceBoxes> presence{};  // 0 or any value outside 1..90: an empty place
  Bounds presenceBounds{};
  std::array<Bounds, kDivisors> divisors{};
  std::array<std::int16_t, kGroups * kGroupSize> groupNumbers{};
  std::array<Bounds, kGroups> groups{};
};

// Reject counters, in the order the give-up panel shows them.
enum Counter { kDecadesAndCadences = 0, kPresence = 1, kDivisibility = 2, kGroupCounter = 3, kCounters = 4 };

Play drawPlay(forms::Random& random);

// Pairs (box, number of the play) of equal value: a number typed twice counts twice.
int presenceCount(const Play& play, const Settings& s);
int groupCount(const Play& play, const Settings& s, int group);  // group 0..8

// The counter of the first filter that refuses the play, or common::kPass.
// presence receives the presence count of a play that reaches that filter.
int firstRefusingFilter(const Play& play, const Settings& s, std::int16_t& presence);

}  // namespace betting::lotto
