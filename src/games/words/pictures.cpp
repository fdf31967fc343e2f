#include "games/words/pictures.h"

namespace games::words {

void addWordsPictures(pictures::Catalogue& c) { (void)c; }

}  // namespace games::words
