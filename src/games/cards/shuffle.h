#pragma once
// The order in which the memory boards deal their pictures to the slots.

#include <vector>

namespace games::cards {

// The indices 1..N of the keys, by falling key; among equal keys the higher
// index comes first.
std::vector<int> orderByFallingKey(const std::vector<int>& keys);

}  // namespace games::cards
