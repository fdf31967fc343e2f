/*
 * Sorts 1-based indices by looking up their keys, which stay untouched.
 */
#include "games/cards/shuffle.h"

#include <algorithm>
#include <numeric>

namespace games::cards {

std::vector<int> orderByFallingKey(const std::vector<int>& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 1);
  std::sort(order.begin(), order.end(), [&keys](int a, int b) {
    const int ka = keys[static_cast<std::size_t>(a - 1)], kb = keys[static_cast<std::size_t>(b - 1)];
    // Breaking ties makes the unstable std::sort predictable: keys 5, 9, 5 give 2, 3, 1.
    return ka != kb ? ka > kb : a > b;
  });
  return order;
}

}  // namespace games::cards
