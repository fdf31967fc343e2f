#pragma once
#include <array>
#include <cstdint>

#include "forms/variables.h"

namespace games::quiz {

// Program-wide variables of the province quiz and its picture-loading help.
struct QuizVars {
  // Picture numbers 1..55 the random draw has given in this run: each 0 or
  // 1, never cleared, so no number comes up twice at random. Element 0 unused.
  std::array<std::int16_t, 56> QuizSeenMarks{};

  void describe(forms::VarTable& t) const { t.addArray("QuizSeenMarks", QuizSeenMarks); }
};

}  // namespace games::quiz
