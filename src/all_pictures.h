#pragma once
// Every picture of the program in one catalogue: the shared ones of
// pictures/ and each subsystem's own. Only the top of the program (the host,
// the driver, tests) reads it; a window names its pictures by id.

#include "pictures/catalogue.h"

namespace pictures {

// Built on first use.
const Catalogue& catalogue();

}  // namespace pictures
