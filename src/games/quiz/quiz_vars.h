#pragma once
#include "forms/variables.h"

namespace games::quiz {

// Program-wide variables of the province quiz and its picture-loading help.
struct QuizVars {
  void describe(forms::VarTable& t) const { (void)t; }
};

}  // namespace games::quiz
