/*
 * Names each shell picture once, so that the code drawing a picture and the window showing it
 * agree on the id.
 */
#pragma once
// Ids of the pictures the shell's windows carry.

namespace shell::pictures {

inline constexpr const char* kProvinceMap = "shell/province-map";
inline constexpr const char* kMenuWords = "shell/menu-words";
inline constexpr const char* kMenuSudoku = "shell/menu-sudoku";
inline constexpr const char* kMenuCardBet = "shell/menu-card-bet";
inline constexpr const char* kMenuMemory = "shell/menu-memory";
// The text of an id need not follow its constant's name: kPosterCardBet is
// shell/poster-speriamo-di-no. Code should go through the constants and not rebuild the strings.
inline constexpr const char* kPosterWords = "shell/poster-parole";
inline constexpr const char* kPosterNumbers = "shell/poster-numeri";
inline constexpr const char* kPosterLetters = "shell/poster-lettere";
inline constexpr const char* kPosterSudoku = "shell/poster-sudoku";
inline constexpr const char* kPosterMemo24 = "shell/poster-memo24";
inline constexpr const char* kPosterMemo36 = "shell/poster-memo36";
inline constexpr const char* kPosterMemo48 = "shell/poster-memo48";
inline constexpr const char* kPosterCardBet = "shell/poster-speriamo-di-no";
inline constexpr const char* kReviewBand = "shell/review-band";

}  // namespace shell::pictures
