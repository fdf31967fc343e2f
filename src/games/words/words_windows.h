/*
 * Declares the registration functions, one per group of windows, that registerWindows() calls on
 * one registry.
 */
#pragma once
#include "forms/registry.h"

namespace games::words {

void registerZiruvu(forms::Registry& registry);
void registerLetterGame(forms::Registry& registry);
void registerParole(forms::Registry& registry);
void registerInstructionWindows(forms::Registry& registry);

}  // namespace games::words
