/*
 * Holds the rules of the game and of its chart, apart from the window. For the game, drawPlay()
 * makes one attempt and firstRefusingPanel() counts the play in each group in filter order,
 * stopping at the first count outside its limits; mostRefusing() then compares the totals of such
 * refusals. For the chart, clampWeight() turns typed text into balls, and simulateDraws() repeats
 * weightedPick() over those weights.
 */
#include "betting/win_for_life.h"

#include <cmath>

#include "common/distinct_draw.h"
#include "common/generate_and_test.h"
#include "common/typed_number.h"
#include "forms/text.h"

namespace betting::win_for_life {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

constexpr std::array<std::array<int, 2>, 6> kRuns = {{{1, 10}, {11, 20}, {1, 5}, {6, 10}, {11, 15}, {16, 20}}};
constexpr std::array<int, 5> kDivisors = {2, 3, 4, 5, 6};

}  // namespace

bool inGroup(int filter, int n) {
  if (filter < 0 || filter >= kFilters) return false;
  if (filter < 6) return n >= kRuns[at(filter)][0] && n <= kRuns[at(filter)][1];
  return n % kDivisors[at(filter - 6)] == 0;
}

int groupCount(const Play& play, int filter) {
  int count = 0;
  for (int n : play)
    if (inGroup(filter, n)) ++count;
  return count;
}

int panelOf(int filter) { return filter < 2 ? 0 : filter < 6 ? 1 : 2; }

Limits designLimits() {
  Limits l;
  // Each maximum is the size of its group within 1..20, for example six multiples of 3 and three
  // of 6, so with minimums of 0 these limits refuse no play.
  l.max = {10, 10, 5, 5, 5, 5, 10, 6, 5, 4, 3};
  return l;
}

std::optional<Play> drawPlay(forms::Random& random) {
  Play play{};
  // One attempt of the shared draw: a repeat is this attempt's end.
  if (common::drawDistinct(random, play, kRange, {.maxAttempts = 1}) == 0) return std::nullopt;
  return play;
}

int firstRefusingPanel(const Play& sorted, const Limits& limits) {
  for (int k = 0; k < kFilters; ++k) {
    const int count = groupCount(sorted, k);
    if (count < limits.min[at(k)] || count > limits.max[at(k)]) return panelOf(k);
  }
  return common::kPass;
}

std::optional<int> mostRefusing(const std::array<long long, kPanels>& c) {
  for (int p = 0; p < kPanels; ++p) {
    bool largest = true;
    for (int q = 0; q < kPanels; ++q)
      if (q != p && c[at(p)] <= c[at(q)]) largest = false;
    if (largest) return p;
  }
  return std::nullopt;
}

std::optional<Weight> clampWeight(const std::string& text) {
  const auto v = forms::parseDouble(text, forms::DecimalMark::Comma);
  if (!v) return std::nullopt;
  Weight w{v.value > kMaxWeight ? std::string("500") : v.value < 0 ? std::string("0") : text, 0};
  const auto balls = common::parseTypedInt16(w.text);
  if (!balls) return std::nullopt;
  w.balls = balls.value;
  return w;
}

int weightedPick(const Weights& w, int total, float u) {
  const long long r = forms::wholeNumberFrom(u, total);
  long long sum = 0;
  for (int i = 1; i <= kRange; ++i) {
    // With twenty weights of 100 and u = 0.25, r is 501: the sum is 500 at number 5 and 600 at 6,
    // so 6 is picked. A weight of 0 adds nothing, so its number cannot be the first to reach r.
    sum += w[at(i)];
    if (sum >= r) return i;
  }
  return 0;
}

std::array<int, kRange + 1> simulateDraws(forms::Random& random, const Weights& w, int total) {
  std::array<int, kRange + 1> draws{};
  for (int k = 0; k < kChartDraws; ++k) ++draws[at(weightedPick(w, total, random.next()))];
  draws[0] = 0;  // rounds that picked nothing
  return draws;
}

}  // namespace betting::win_for_life
