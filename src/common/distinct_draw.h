#pragma once
// A set of different whole numbers of 1..m, as the lottery tools, CARPE
// DIEM, WIN FOR LIFE, TOTOGOL, TOTIP and the letter game draw them: each
// place in order takes floor(r x m) + 1 from one value of the generator, and
// the whole set is drawn again until its members all differ and the caller's
// test (if any) accepts it.
//
//   std::array<int, 5> numbers;
//   common::drawDistinct(run.random(), numbers, 90);
//   common::drawDistinct(run.random(), numbers, 90,
//                        {.reseed = [&] { run.reseedFromClock(); },
//                         .accept = [&](std::span<const int> s) { return decadesFit(s); }});

#include <functional>
#include <span>

#include "forms/random.h"

namespace common {

inline constexpr int kMaxDistinctRange = 90;

struct DistinctDrawOptions {
  // Called before every attempt, the first included; empty: never reseed.
  std::function<void()> reseed;
  // Takes a set whose members already differ; empty: any such set.
  std::function<bool(std::span<const int>)> accept;
  // Attempts before giving up; 0: no bound, for callers whose test can
  // always be met.
  long long maxAttempts = 0;
};

// Fills out with out.size() different numbers of 1..range. Returns the
// number of attempts made, or 0 when maxAttempts ran out (out then holds the
// last set drawn). Throws std::invalid_argument when range lies outside
// 1..kMaxDistinctRange or out holds more places than range has numbers,
// since no attempt could ever succeed.
long long drawDistinct(forms::Random& random, std::span<int> out, int range, const DistinctDrawOptions& options = {});

// True when the members of the set all differ.
bool allDiffer(std::span<const int> numbers);

}  // namespace common
