#include "markets/vazov/pictures.h"

namespace markets::vazov {

void addVazovPictures(pictures::Catalogue& c) { (void)c; }

}  // namespace markets::vazov
