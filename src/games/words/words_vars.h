#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "forms/variables.h"

namespace games::words {

// Program-wide variables of PAROLE and its word-list editor. The game fills
// the list afresh at every load; the editor changes it in memory only.
struct WordsVars {
  std::array<std::string, 53> WordList{};  // entries 1..52; 0 unused
  std::string CurrentWord;
  std::int16_t StakePoints = 0;
  std::int16_t TurnNumber = 0;

  void describe(forms::VarTable& t) const {
    t.addArray("WordList", WordList);
    t.add("CurrentWord", CurrentWord);
    t.add("StakePoints", StakePoints);
    t.add("TurnNumber", TurnNumber);
  }
};

}  // namespace games::words
