// Toggle cells: the three cases of a bound cell, and the two variants.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "common/toggle_cells.h"
#include "test_windows.h"

namespace {

// The colour of a marked cell first, then that of an unmarked one.
constexpr common::ToggleColours kColours{0x0000C000, 0x00E0E0E0};

// A run with one window and one label, built anew for each case so that the label starts in its
// design colour, ButtonFace.
struct CellWindow {
  testing_windows::Harness h;
  CellWindow() {
    h.window("Form1", [](testing_windows::LambdaForm&, forms::Design& d) {
      d.label("Label8").rect(0, 0, 375, 255).caption("1").border();
    });
    // The window must be registered before this, since start opens "Form1" by default.
    h.start();
  }
  forms::Control& cell() { return h.form("Form1").control("Label8"); }
};

// The bound element decides, not the colour: 0 is free and takes the on value, the on value goes
// back to 0, and anything else belongs to another mark and stays. So an element of 3 clicked with
// on value 1 is ignored, and the label keeps its design colour.
TEST(ToggleCells, AClickMarksAFreeElementUnmarksItsOwnValueAndLeavesAnyOtherAlone) {
  struct Case {
    std::int16_t before, onValue;
    common::ToggleResult result;
    std::int16_t after;
    forms::Colour colour;
  };
  const Case cases[] = {
      {0, 1, common::ToggleResult::Marked, 1, 0x0000C000},
      {1, 1, common::ToggleResult::Unmarked, 0, 0x00E0E0E0},
      {0, 6, common::ToggleResult::Marked, 6, 0x0000C000},
      {6, 6, common::ToggleResult::Unmarked, 0, 0x00E0E0E0},
      {3, 1, common::ToggleResult::Ignored, 3, forms::sys::ButtonFace},
      {-1, 16, common::ToggleResult::Ignored, -1, forms::sys::ButtonFace},
  };
  for (const Case& k : cases) {
    CellWindow w;
    std::int16_t element = k.before;
    EXPECT_EQ(common::toggleCell(w.cell(), element, k.onValue, kColours), k.result) << k.before;
    EXPECT_EQ(element, k.after) << k.before;
    EXPECT_EQ(w.cell().backColor(), k.colour) << k.before;
  }
}

// The design colour is lost after the first click: unmarking paints the off colour and does not
// restore ButtonFace.
TEST(ToggleCells, AnUnmarkedCellShowsTheOffColourNotItsDesignColour) {
  CellWindow w;
  std::int16_t element = 0;
  EXPECT_EQ(w.cell().backColor(), forms::sys::ButtonFace);
  common::toggleCell(w.cell(), element, 1, kColours);
  common::toggleCell(w.cell(), element, 1, kColours);
  EXPECT_EQ(w.cell().backColor(), 0x00E0E0E0u);
  common::toggleCell(w.cell(), element, 1, kColours);
  EXPECT_EQ(element, 1);
  EXPECT_EQ(w.cell().backColor(), 0x0000C000u);
}

// When the element does not hold the on value, paintCell leaves the colour alone and does not
// paint the off colour. 4 against an on value of 5 is as good as 0 here.
TEST(ToggleCells, PaintingShowsOnlyTheElementsThatHoldTheirOnValue) {
  CellWindow w;
  common::paintCell(w.cell(), 0, 1, kColours);
  EXPECT_EQ(w.cell().backColor(), forms::sys::ButtonFace);
  common::paintCell(w.cell(), 4, 5, kColours);
  EXPECT_EQ(w.cell().backColor(), forms::sys::ButtonFace);
  common::paintCell(w.cell(), 5, 5, kColours);
  EXPECT_EQ(w.cell().backColor(), 0x0000C000u);
}

// This variant has no element behind it: the colour is the state. A label showing neither colour
// returns false and is not painted, so it must be given one of the two before it can be switched.
TEST(ToggleCells, AColourOnlyCellSwapsItsTwoColoursAndIgnoresAnyOther) {
  CellWindow w;
  constexpr forms::Colour allowed = 0x0080FF80, excluded = 0x008080FF;
  EXPECT_FALSE(common::toggleColourCell(w.cell(), allowed, excluded));
  EXPECT_EQ(w.cell().backColor(), forms::sys::ButtonFace);
  w.cell().setBackColor(allowed);
  EXPECT_TRUE(common::toggleColourCell(w.cell(), allowed, excluded));
  EXPECT_EQ(w.cell().backColor(), excluded);
  EXPECT_TRUE(common::toggleColourCell(w.cell(), allowed, excluded));
  EXPECT_EQ(w.cell().backColor(), allowed);
}

// The counter is the 1-based place of the word shown, and 0 means not yet clicked. With two words
// it runs 0, 1, 2, 1.
TEST(ToggleCells, ACaptionSwitchStepsThroughItsWordsAndWrapsBackToTheFirst) {
  CellWindow w;
  const std::array<std::string, 2> words = {"maggiore", "minore"};
  std::int16_t counter = 0;
  const std::pair<std::int16_t, const char*> steps[] = {{1, "maggiore"}, {2, "minore"}, {1, "maggiore"}};
  for (const auto& [value, caption] : steps) {
    common::advanceCaptionCell(w.cell(), counter, words);
    EXPECT_EQ(counter, value);
    EXPECT_EQ(w.cell().caption(), caption);
  }
  // A value past the end wraps like the last word does, so no word is looked up outside the array.
  counter = 7;  // beyond n: back to 1
  common::advanceCaptionCell(w.cell(), counter, words);
  EXPECT_EQ(counter, 1);
}

}  // namespace
