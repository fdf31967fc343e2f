#pragma once
// Ids of the pictures the province quiz and its picture-loading help carry.

#include "pictures/catalogue.h"

namespace games::quiz::pictures {

inline constexpr const char* kLoadingHelp = "quiz/come-caricare-le-immagini";

}  // namespace games::quiz::pictures

namespace games::quiz {

void addQuizPictures(::pictures::Catalogue& c);

}  // namespace games::quiz
