#pragma once
// Small helpers that the files of FormView share, and nothing else includes.

#include <cmath>
#include <cstdint>

namespace desktop {

inline constexpr std::uint32_t kAll = ~std::uint32_t{0};

// A painted copy lands on whole device pixels only at a whole ratio.
inline bool wholeRatio(double dpr) { return dpr == std::floor(dpr); }

}  // namespace desktop
