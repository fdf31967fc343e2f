#include "markets/vazov/vazov.h"

namespace markets::vazov {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace markets::vazov
