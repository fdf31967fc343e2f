#include "games/quiz/pictures.h"

namespace games::quiz {

void addQuizPictures(pictures::Catalogue& c) { (void)c; }

}  // namespace games::quiz
