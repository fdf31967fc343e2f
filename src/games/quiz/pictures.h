#pragma once
// Ids of the pictures the province quiz and its picture-loading help carry.

#include "pictures/catalogue.h"

namespace games::quiz::pictures {

inline constexpr const char* kLoadingHelp = "quiz/come-caricare-le-immagini";
// In place of a main card or a side picture that could not be loaded: an
// opaque panel, so that a side picture missing never uncovers the map below.
inline constexpr const char* kNoCard = "quiz/scheda-non-disponibile";
inline constexpr const char* kNoSidePicture = "quiz/immagine-non-disponibile";

}  // namespace games::quiz::pictures

namespace games::quiz {

void addQuizPictures(::pictures::Catalogue& c);

}  // namespace games::quiz
