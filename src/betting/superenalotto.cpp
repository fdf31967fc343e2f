/*
 * Parses the weight boxes into a working copy and replaces the caller's weights once the last box
 * has parsed.
 */
#include "betting/superenalotto.h"

#include "forms/text.h"

namespace betting::superenalotto {

int storeWeights(const WeightTexts& texts, Weights& weights) {
  // Copying the current weights carries index 0 through unchanged.
  Weights read = weights;
  for (int n = 1; n <= kNumbers; ++n) {
    const auto v = forms::parseInt16(texts[static_cast<std::size_t>(n)]);
    if (!v) return n;
    read[static_cast<std::size_t>(n)] = v.value;
  }
  weights = read;
  return 0;
}

}  // namespace betting::superenalotto
