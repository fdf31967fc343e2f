// The beep: each one is queued and played in turn; without a sound device
// they are silent and the program goes on.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop/beeper.h"

TEST(Beeper, FifteenBeepsPlayOneAfterAnotherAndNeverHoldTheWindows) {
  desktop::ToneBeeper beeper;
  QElapsedTimer asking;
  asking.start();
  for (int i = 0; i < 15; ++i) beeper.beep();
  EXPECT_LT(asking.elapsed(), 100);  // asking never waits for the sound
  EXPECT_TRUE(QTest::qWaitFor([&] { return beeper.pending() == 0; }, 10000));
}
