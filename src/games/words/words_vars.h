#pragma once
#include "forms/variables.h"

namespace games::words {

// Program-wide variables of the word, number and letter games.
struct WordsVars {
  void describe(forms::VarTable& t) const { (void)t; }
};

}  // namespace games::words
