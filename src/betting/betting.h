#pragma once
// The betting-system generators: TOTOCALCIO, TOTOGOL, TOTIP, LOTTO,
// SUPERENALOTTO weights, CARPE DIEM and WIN FOR LIFE with their instruction
// windows.

#include "forms/registry.h"

namespace betting {

void registerWindows(forms::Registry& registry);

// Each tool's windows; registerWindows calls them all.
void registerTotocalcio(forms::Registry& registry);
void registerTotogol(forms::Registry& registry);
void registerTotip(forms::Registry& registry);
void registerInstructionWindows(forms::Registry& registry);
void registerLotto(forms::Registry& registry);
void registerSuperenalotto(forms::Registry& registry);
void registerCarpeDiem(forms::Registry& registry);
void registerWinForLife(forms::Registry& registry);
void registerLotteryInstructionWindows(forms::Registry& registry);

}  // namespace betting
