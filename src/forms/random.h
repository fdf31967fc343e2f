#pragma once
// The program's one pseudo-random generator: single-precision values in
// [0, 1). Reseeding mixes the clock into the running state and never starts
// a sequence over, so windows that reseed before every attempt still get
// fresh values.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace forms {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { seed_(seed); }

  // A fixed starting point (scripts and tests).
  void seed(std::uint64_t value) { seed_(value); }
  // Mix a clock reading into the state.
  void reseed(std::uint64_t clockValue);
  // The next value r, 0 <= r < 1.
  float next();
  // A whole number 1..n: the integer part of r x n + 1, formed in double.
  long long wholeNumber(long long n);
  // Values handed out next, before the generator's own (scripts).
  void force(const std::vector<float>& values);
  std::size_t forcedLeft() const { return forced_.size(); }

 private:
  void seed_(std::uint64_t value);
  std::uint64_t state_ = 0;
  std::deque<float> forced_;
};

// floor(r * n + 1) in double, the common rule for a whole number 1..n.
long long wholeNumberFrom(float r, long long n);

}  // namespace forms
