#pragma once
// The scores live in label captions: elements 1..N of one array, read back
// as whole numbers (a caption that reads as none counts 0), and a total box
// recomputed from them.

#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/form.h"
#include "forms/text.h"
#include "games/words/scores.h"

namespace games::words {

template <std::size_t N>
std::array<std::int16_t, N> boxScores(const forms::ArrayRef& boxes) {
  std::array<std::int16_t, N> s{};
  for (std::size_t i = 0; i < N; ++i) s[i] = forms::parseInt16(boxes(static_cast<int>(i) + 1).caption()).valueOr(0);
  return s;
}

template <std::size_t N>
void showTotal(const forms::ArrayRef& boxes, forms::Control& total) {
  total.setCaption(forms::formatInt(totalOf(boxScores<N>(boxes))));
}

}  // namespace games::words
