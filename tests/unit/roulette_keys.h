#pragma once
// The roulette keypad's key names by number: they do not follow the numbers.

#include <array>

namespace testing_roulette {

inline constexpr std::array<const char*, 37> kKeyOf = {
    "Command52", "Command7",  "Command6",  "Command8",  "Command9",  "Command10", "Command11", "Command12",
    "Command13", "Command14", "Command15", "Command16", "Command17", "Command18", "Command19", "Command20",
    "Command21", "Command22", "Command23", "Command24", "Command25", "Command26", "Command27", "Command28",
    "Command29", "Command30", "Command31", "Command32", "Command33", "Command34", "Command35", "Command36",
    "Command37", "Command41", "Command40", "Command39", "Command38"};

}  // namespace testing_roulette
