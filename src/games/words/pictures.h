#pragma once
// Ids of the pictures the word, number and letter games carry.

#include "pictures/catalogue.h"

namespace games::words {

void addWordsPictures(pictures::Catalogue& c);

}  // namespace games::words
