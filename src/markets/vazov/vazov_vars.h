#pragma once
#include "forms/variables.h"

namespace markets::vazov {

// Program-wide variables of the VAZOV forecaster with its instruction windows.
struct VazovVars {
  void describe(forms::VarTable& t) const { (void)t; }
};

}  // namespace markets::vazov
