// The memory boards' shuffle: keys in falling order, ties to the higher index,
// and every picture in exactly one slot afterwards.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "all_windows.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "games/cards/shuffle.h"

using games::cards::orderByFallingKey;

namespace {

TEST(Shuffle, OrdersByFallingKeyWithTiesToTheHigherIndex) {
  struct Case {
    std::vector<int> keys, order;
  };
  const Case cases[] = {
      {{3, 9, 1, 4, 9}, {5, 2, 4, 1, 3}},  // key(2) = key(5) above the rest: 5 before 2
      {{7, 7, 7}, {3, 2, 1}},
      {{1, 2, 3, 4}, {4, 3, 2, 1}},
      {{14000, 1, 14000, 1}, {3, 1, 4, 2}},
      {{5}, {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(orderByFallingKey(c.keys), c.order);
}

// Many shuffles of both boards: the pictures always fill every slot once,
// and the covers stay as they were.
TEST(Shuffle, EveryPictureLandsInExactlyOneSlot) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  for (const auto& [board, slots] : {std::pair{"Form2", 24}, std::pair{"Form6", 36}}) {
    forms::VirtualClock clock;
    forms::RunServices services;
    services.clock = &clock;
    services.seed = 7;
    forms::Run run(registry, std::move(services));
    run.showDirect(board);
    forms::Form& f = run.form(board);
    run.click(f.control("Label2"));  // one slot uncovered
    for (int round = 0; round < 50; ++round) {
      run.click(f.control("Command3"));
      std::set<std::pair<double, double>> places;
      for (int e = 0; e < slots; ++e) {
        const forms::Control& picture = f.control("Image1", e);
        places.insert({picture.left(), picture.top()});
        EXPECT_EQ(picture.width(), 1695);
        EXPECT_EQ(picture.height(), 1815);
      }
      ASSERT_EQ(places.size(), static_cast<std::size_t>(slots)) << board << " round " << round;
      const int columns = slots == 24 ? 8 : 9;
      for (const auto& [left, top] : places) {
        const int column = static_cast<int>(left - 240) / 1800, row = static_cast<int>(top - 240) / 2040;
        EXPECT_EQ(left, 240 + 1800 * column);
        EXPECT_EQ(top, 240 + 2040 * row);
        EXPECT_LT(column, columns);
        EXPECT_LT(row * columns + column, slots);
      }
      for (int k = 1; k <= slots; ++k) EXPECT_EQ(f.control("Label" + std::to_string(k)).visible(), k != 2);
      clock.set(clock.nowMs() + 17);
    }
  }
}

}  // namespace
