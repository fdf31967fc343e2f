#include "forms/random.h"

#include <cmath>

namespace forms {

namespace {
std::uint64_t mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::seed_(std::uint64_t value) {
  state_ = mix(value + 0x9E3779B97F4A7C15ull);
  forced_.clear();
}

void Random::reseed(std::uint64_t clockValue) {
  // The old state stays in the mix: the same clock reading twice still
  // moves on to new values.
  state_ = mix(state_ ^ mix(clockValue ^ 0xD1B54A32D192ED03ull));
}

float Random::next() {
  if (!forced_.empty()) {
    const float r = forced_.front();
    forced_.pop_front();
    return r;
  }
  state_ += 0x9E3779B97F4A7C15ull;
  // 24 random bits: every value is exact in single precision and below 1.
  const auto bits = static_cast<std::uint32_t>(mix(state_) >> 40);
  return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

long long wholeNumberFrom(float r, long long n) {
  return static_cast<long long>(std::floor(static_cast<double>(r) * static_cast<double>(n) + 1.0));
}

long long Random::wholeNumber(long long n) { return wholeNumberFrom(next(), n); }

void Random::force(const std::vector<float>& values) {
  for (float v : values) forced_.push_back(v);
}

}  // namespace forms
