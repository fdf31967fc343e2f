#pragma once
// Settings under which each column generator spends its whole budget on one
// press, and what its window shows once it has: the same presses for the
// headless and the desktop benchmarks.

#include <optional>
#include <vector>

#include "forms/form.h"

namespace bench {

struct ControlName {
  const char* name;
  std::optional<int> index;
};

struct Typed {
  ControlName box;
  const char* text;
};

struct FullBudget {
  const char* window;
  std::vector<Typed> typed;
  const char* button;
  ControlName watched;  // what grows while the search runs; with no bar, the give-up panel
  ControlName spent;    // shows `count` once the budget is spent; with no count, shows at all
  const char* count;
};

inline forms::Control& controlOf(forms::Form& f, const ControlName& c) {
  return c.index ? f.control(c.name, *c.index) : f.control(c.name);
}

// Whether the last of a benchmark's presses ended as it should.
using PressDone = bool (*)(forms::Form& f, const FullBudget& b);

inline bool budgetSpent(forms::Form& f, const FullBudget& b) {
  const forms::Control& c = controlOf(f, b.spent);
  return b.count ? c.caption() == b.count : c.visible();
}

// A filter column minimum of 15: every column is refused, 24300 of them.
inline const FullBudget kTotocalcio{
    "Form24", {{{"Text3", 0}, "15"}}, "Command2", {"Label5", {}}, {"Label91", 3}, "24300"};
// The same with the sign counts refusing, so that all three filters run.
inline const FullBudget kTotocalcioLastFilter{
    "Form24", {{{"Text4", 1}, "5"}, {{"Text4", 4}, "4"}}, "Command2", {"Label5", {}}, {"Label91", 5}, "24300"};
// A filter whose min and max are below 0: 24300 columns, none accepted.
inline const FullBudget kTotogol{
    "Form31", {{{"Text1", 7}, "-2"}, {{"Text1", 8}, "-1"}}, "Command4", {"Label114", 0}, {"Label2", {}}, nullptr};
// A pair quantity that no column can meet: 39999 candidates reach the last filter.
inline const FullBudget kTotip{
    "Form5", {{{"Text1", 1}, "4"}, {{"Text1", 17}, "4"}}, "Command3", {"Frame5", {}}, {"Label153", 2}, "39999"};

}  // namespace bench
