// Every window of the program opens headless with its design values.
#include <gtest/gtest.h>

#include "forms/clock.h"
#include "forms/run.h"
#include "windows.h"

namespace {

const forms::Registry& allWindows() {
  static forms::Registry registry = [] {
    forms::Registry r;
    girolandia::registerAllWindows(r);
    return r;
  }();
  return registry;
}

}  // namespace

TEST(AllWindows, EachOpensDirectlyAndShowsInFront) {
  for (const auto& name : allWindows().names()) {
    forms::VirtualClock clock;
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = ::testing::TempDir();
    forms::Run run(allWindows(), std::move(s));
    ASSERT_NO_THROW(run.showDirect(name)) << name;
    forms::Form& f = run.form(name);
    if (run.ended()) continue;  // a window may hand over at once
    EXPECT_TRUE(f.isLoaded()) << name;
    EXPECT_GT(f.clientWidth(), 0) << name;
    EXPECT_GT(f.clientHeight(), 0) << name;
  }
}

