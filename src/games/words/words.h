#pragma once
// The windows of the word, number and letter games: ZIRUVU DURIZ, the letter game and PAROLE with its word-list editor.

#include "forms/registry.h"

namespace games::words {

void registerWindows(forms::Registry& registry);

}  // namespace games::words
