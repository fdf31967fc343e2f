#pragma once
// The windows of the VAZOV forecaster with its instruction windows.

#include "forms/registry.h"

namespace markets::vazov {

void registerWindows(forms::Registry& registry);
void registerVazovWindow(forms::Registry& registry);

}  // namespace markets::vazov
