#pragma once
// Ids of the pictures the VAZOV forecaster with its instruction windows carry.

#include "pictures/catalogue.h"

namespace markets::vazov::pictures {

inline constexpr const char* kRulesFirstPage = "vazov/istruzioni-1";
inline constexpr const char* kRulesSecondPage = "vazov/istruzioni-2";

}  // namespace markets::vazov::pictures

namespace markets::vazov {

void addVazovPictures(::pictures::Catalogue& c);

}  // namespace markets::vazov
