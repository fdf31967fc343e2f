#include "markets/stock/pictures.h"

namespace markets::stock {

void addStockPictures(pictures::Catalogue& c) { (void)c; }

}  // namespace markets::stock
