#pragma once
// The betting-system generators: TOTOCALCIO, TOTOGOL and TOTIP with their
// instruction windows.

#include "forms/registry.h"

namespace betting {

void registerWindows(forms::Registry& registry);

// Each tool's windows; registerWindows calls them all.
void registerTotocalcio(forms::Registry& registry);
void registerTotogol(forms::Registry& registry);
void registerTotip(forms::Registry& registry);
void registerInstructionWindows(forms::Registry& registry);

}  // namespace betting
