#pragma once
// Small helpers that the files of FormView share, and nothing else includes.

#include <cmath>
#include <cstdint>

#include "forms/control.h"

namespace desktop {

inline constexpr std::uint32_t kAll = ~std::uint32_t{0};

inline bool has(std::uint32_t bits, forms::Prop p) { return (bits & forms::bit(p)) != 0; }

// A painted copy lands on whole device pixels only at a whole ratio.
inline bool wholeRatio(double dpr) { return dpr == std::floor(dpr); }

}  // namespace desktop
