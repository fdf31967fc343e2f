#include "betting/betting.h"

namespace betting {

void registerWindows(forms::Registry& registry) {
  registerTotocalcio(registry);
  registerTotogol(registry);
  registerTotip(registry);
  registerInstructionWindows(registry);
}

}  // namespace betting
