#pragma once
// The windows of the province quiz and its picture-loading help.

#include "forms/registry.h"

namespace games::quiz {

void registerWindows(forms::Registry& registry);
void registerQuizWindow(forms::Registry& registry);

}  // namespace games::quiz
