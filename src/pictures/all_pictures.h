#pragma once
#include "pictures/catalogue.h"

namespace pictures {

// Each subsystem's pictures, added to the catalogue.
void addAllPictures(Catalogue& c);

}  // namespace pictures
