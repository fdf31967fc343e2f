#pragma once
// Ids of the pictures the word, number and letter games carry.

#include "pictures/catalogue.h"

namespace games::words::pictures {

inline constexpr const char* kZiruvuTitle = "words/ziruvu-title";
inline constexpr const char* kZiruvuRules = "words/ziruvu-rules";
inline constexpr const char* kPhotoSteps = "words/photo-steps";
inline constexpr const char* kParoleRules = "words/parole-rules";
inline constexpr const char* kParoleReminder = "words/parole-reminder";

}  // namespace games::words::pictures

namespace games::words {

void addWordsPictures(::pictures::Catalogue& c);

}  // namespace games::words
