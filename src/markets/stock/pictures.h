#pragma once
// Ids of the pictures the stock pattern tools carry.

#include "pictures/catalogue.h"

namespace markets::stock {

void addStockPictures(pictures::Catalogue& c);

}  // namespace markets::stock
