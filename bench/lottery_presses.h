#pragma once
// The lottery tools' slowest presses, for the headless and the desktop
// benchmarks alike: a full LOTTO budget, a full WIN FOR LIFE budget that
// reseeds before every attempt, the chart's 5000 draws and one CARPE DIEM
// press whose gate always passes.

#include "full_budget.h"

namespace bench {

inline const FullBudget kLotto{
    "Form7", {{{"Text1", 1}, "3"}, {{"Text1", 2}, "3"}}, "Command4", {"Label2", {}}, {"Label2", {}}, "50001"};
// "div. 6" min. 4: every set without a repeat reaches all eleven filters' last.
inline const FullBudget kWinForLife{
    "Form63", {{{"Text1", 20}, "4"}}, "Command1", {"Label5", {}}, {"Label5", {}}, "50000"};
// The chart's lengths add up to 40100 twips; its first bar shows one of them.
inline const FullBudget kWinForLifeChart{"Form63", {}, "Command5", {"Shape3", {}}, {"Label7", 1}, nullptr};
// Difficulty 1 and no clover needed: every press draws all seven plays.
inline const FullBudget kCarpeDiem{
    "Form58", {{{"Text1", {}}, "1"}, {{"Text2", {}}, "0"}}, "Command1", {"Frame5", {}}, {"Label2", {}}, nullptr};

// A press with no count to check has shown something in its `spent` control.
inline bool pressDone(forms::Form& f, const FullBudget& b) {
  return b.count ? budgetSpent(f, b) : !controlOf(f, b.spent).caption().empty();
}

}  // namespace bench
