/*
 * Hands one registry to each betting tool's register function in turn; a new tool needs its call
 * added here.
 */
#include "betting/betting.h"

namespace betting {

void registerWindows(forms::Registry& registry) {
  registerTotocalcio(registry);
  registerTotogol(registry);
  registerTotip(registry);
  registerInstructionWindows(registry);
  registerLotto(registry);
  registerSuperenalotto(registry);
  registerCarpeDiem(registry);
  registerWinForLife(registry);
  registerLotteryInstructionWindows(registry);
}

}  // namespace betting
