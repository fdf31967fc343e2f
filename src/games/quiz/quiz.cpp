#include "games/quiz/quiz.h"

namespace games::quiz {

void registerWindows(forms::Registry& registry) { (void)registry; }

}  // namespace games::quiz
