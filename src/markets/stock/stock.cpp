#include "markets/stock/stock.h"

namespace markets::stock {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace markets::stock
