#pragma once
// Ids of the pictures the stock pattern tools carry.

#include "pictures/catalogue.h"

namespace markets::stock {

inline constexpr const char* kStockReminderPicture = "stock/stock-reminder";      // Form60
inline constexpr const char* kGridRulesPicture = "stock/grid-rules";              // Form44
inline constexpr const char* kRankingRulesPicture = "stock/ranking-rules";        // Form45
inline constexpr const char* kCorrectionRulesPicture = "stock/correction-rules";  // Form46
inline constexpr const char* kStrategiesPicture = "stock/strategies";             // Form47
inline constexpr const char* kGuessRulesPicture = "stock/guess-rules";            // Form62
inline constexpr const char* kFtseReminderPicture = "stock/ftse-reminder";        // Form73
inline constexpr const char* kFtseStudyPicture = "stock/ftse-study";              // Form74
inline constexpr const char* kFtseIntroPicture = "stock/ftse-intro";              // Form75
inline constexpr const char* kFtseForecastPicture = "stock/ftse-forecast";        // Form76
inline constexpr const char* kFtseCorrectionPicture = "stock/ftse-correction";    // Form77

void addStockPictures(pictures::Catalogue& c);

}  // namespace markets::stock
