#pragma once
// The rules of PAROLE: the built-in words, the stakes and flash lengths of
// the six stake buttons, the draw of a word and the answer check.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/random.h"

namespace games::words::parole {

inline constexpr int kWords = 52;
inline constexpr int kTurns = 14;

// Entries 1..52 of the list as every load of the game puts them back.
const std::array<const char*, kWords>& builtInWords();

struct Stake {
  int command;     // CommandN
  const char* caption;
  std::int16_t points;
  int flashMs;
  int next;        // the button enabled after it; 0: none
};

// "10 punti" opens a turn; the five after it flash the same word again,
// twice as long each time, for fewer points.
const std::array<Stake, 6>& stakes();

// Index 1..52 of the word a draw r in [0, 1) picks.
int wordIndex(float r);

// Same length, same characters: case and blanks count.
bool sameWord(std::string_view answer, std::string_view word);

}  // namespace games::words::parole
