#pragma once
// Ids of the pictures the VAZOV forecaster with its instruction windows carry.

#include "pictures/catalogue.h"

namespace markets::vazov {

void addVazovPictures(pictures::Catalogue& c);

}  // namespace markets::vazov
