/*
 * Declares the two registration steps that registerWindows runs in order.
 */
#pragma once
#include "forms/registry.h"

namespace games::symbol_hunt {

void registerSymbolHuntWindow(forms::Registry& registry);
void registerInstructionWindows(forms::Registry& registry);

}  // namespace games::symbol_hunt
