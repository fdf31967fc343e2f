/*
 * Gives each sudoku picture one string id, so that the code drawing it and a window showing it
 * name the same catalogue entry.
 */
#pragma once
// Ids of the pictures the sudoku carry.

#include "pictures/catalogue.h"

namespace games::sudoku {

inline constexpr const char* kPhotoStepsPicture = "sudoku/photo-steps";
inline constexpr const char* kSetupBanner = "sudoku/setup-banner";
inline constexpr const char* kPatiencePicture = "sudoku/patience";
inline constexpr const char* kTitlePicture = "sudoku/title";
inline constexpr const char* kRightPicture = "sudoku/right";
inline constexpr const char* kWrongPicture = "sudoku/wrong";
inline constexpr const char* kIncompletePicture = "sudoku/incomplete";
inline constexpr const char* kRulesPicture = "sudoku/rules";

// Has to run before a window's picture is looked up in c.
void addSudokuPictures(pictures::Catalogue& c);

}  // namespace games::sudoku
