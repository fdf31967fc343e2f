#pragma once
// WIN FOR LIFE: ten different numbers of 1..20 kept when the count of each of
// eleven number groups lies within its limits; and the chart that draws 5000
// balls from a bag holding each number's weight in balls.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "forms/random.h"

namespace betting::win_for_life {

inline constexpr int kNumbers = 10;
inline constexpr int kRange = 20;
inline constexpr int kFilters = 11;
inline constexpr int kPanels = 3;
inline constexpr long long kBudget = 50000;

using Play = std::array<int, kNumbers>;

// Filter k (0..10): "1 - 10", "11 - 20", the four runs of five, then the
// multiples of 2, 3, 4, 5 and 6.
bool inGroup(int filter, int n);
int groupCount(const Play& play, int filter);
// The filter panel of a filter: 0 holds filters 0-1, 1 holds 2-5, 2 holds 6-10.
int panelOf(int filter);

struct Limits {
  std::array<std::int16_t, kFilters> min{};
  std::array<std::int16_t, kFilters> max{};
};
Limits designLimits();

// Ten independent draws; nothing when two are equal.
std::optional<Play> drawPlay(forms::Random& random);

// The panel of the first filter that refuses the sorted play, or common::kPass.
int firstRefusingPanel(const Play& sorted, const Limits& limits);

// The panel whose counter is strictly the largest, or nothing on a tie.
std::optional<int> mostRefusing(const std::array<long long, kPanels>& counters);

// The chart.
inline constexpr int kChartDraws = 5000;
inline constexpr int kMaxWeight = 500;
inline constexpr int kBarStart = 255;
inline constexpr int kBarStep = 7;
inline constexpr double kMaxWidth = 32767;

using Weights = std::array<int, kRange + 1>;  // index 0 unused

// A weight box at START: read as a real number (decimal comma), it is set to
// "500" above 500 and to "0" below 0, and stays as typed otherwise; its balls
// are that text read as a typed whole number, so "12,5" counts 12. Nothing
// when the text is no number.
struct Weight {
  std::string text;
  int balls = 0;
};
std::optional<Weight> clampWeight(const std::string& text);

// The number a draw u picks: r = floor(total x u) + 1, then the first number
// whose running sum of weights reaches r; 0 when none does (total 0).
int weightedPick(const Weights& w, int total, float u);

// The draws of each number over one START.
std::array<int, kRange + 1> simulateDraws(forms::Random& random, const Weights& w, int total);

}  // namespace betting::win_for_life
