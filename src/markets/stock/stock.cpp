/*
 * Registers the stock tools' windows by calling each window file's own function, giving the
 * program one entry point.
 */
#include "markets/stock/stock.h"

#include "markets/stock/stock_windows.h"

namespace markets::stock {

void registerWindows(forms::Registry& registry) {
  registerGridWindow(registry);
  registerCorrectionWindow(registry);
  registerRankingWindow(registry);
  registerFtseWindow(registry);
  registerEntryWindows(registry);
}

}  // namespace markets::stock
