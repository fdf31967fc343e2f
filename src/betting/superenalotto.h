#pragma once
// SUPERENALOTTO's weights, the likelihood the user gives each number 1..90.
// A store takes all ninety boxes or none: a box that is no 16-bit whole
// number leaves every weight as it was.

#include <array>
#include <cstdint>
#include <string>

namespace betting::superenalotto {

inline constexpr int kNumbers = 90;

using Weights = std::array<std::int16_t, kNumbers + 1>;  // index 0 unused
using WeightTexts = std::array<std::string, kNumbers + 1>;

// 0 when every box was read and stored; otherwise the first number whose
// box cannot be read, and weights are untouched.
int storeWeights(const WeightTexts& texts, Weights& weights);

}  // namespace betting::superenalotto
