// The twin-timer countdown with the settings of a game that ends at zero,
// which no window of the memory boards uses.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "common/countdown.h"
#include "forms/run.h"
#include "test_windows.h"

using testing_windows::Harness;
using testing_windows::LambdaForm;

namespace {

struct Counting {
  Harness h;
  std::int16_t seconds = 0;
  int ends = 0;
  std::unique_ptr<common::Countdown> countdown;
  forms::Control* box = nullptr;

  Counting() {
    h.window("W", [this](LambdaForm&, forms::Design& d) {
      d.caption("W");
      d.textBox("Text1").text("3");
      countdown->addTimers(d);
    });
    h.make();
    countdown = std::make_unique<common::Countdown>(
        h.form("W"), seconds,
        common::CountdownSettings{common::CountdownSettings::End::AtZero, "0", [this] { ++ends; }, 5});
    h.run->showDirect("W");
    box = &h.form("W").control("Text1");
  }
  bool start() {
    bool started = false;
    h.handler([&] { started = countdown->start(); });
    return started;
  }
};

TEST(Countdown, EndsAtZeroWithItsOwnEndTextActionAndBeeps) {
  Counting c;
  ASSERT_TRUE(c.start());
  EXPECT_EQ(c.seconds, 3);
  c.h.run->elapse(2000);
  EXPECT_EQ(c.box->text(), "1");
  EXPECT_EQ(c.ends, 0);
  c.h.run->elapse(1000);
  EXPECT_EQ(c.seconds, 0);
  EXPECT_EQ(c.box->text(), "0");
  EXPECT_EQ(c.ends, 1);
  EXPECT_EQ(c.h.run->beepCount(), 5u);
  EXPECT_FALSE(c.h.run->nextTimerDue());
}

TEST(Countdown, RefusesAStartValueItCannotCountFrom) {
  for (const char* typed : {"", "x", "1,5", "40000", "-32768"}) {
    Counting c;
    c.h.handler([&] { c.box->setText(typed); });
    EXPECT_FALSE(c.start()) << typed;
    EXPECT_EQ(c.box->text(), typed);
    EXPECT_FALSE(c.h.run->nextTimerDue()) << typed;
  }
}

// Ending at zero, a negative start never meets its end test: the count stops
// at the bottom of the 16-bit range instead of wrapping round.
TEST(Countdown, StopsAtTheBottomOfTheRangeRatherThanWrap) {
  Counting c;
  c.h.handler([&] { c.box->setText("-32766"); });
  ASSERT_TRUE(c.start());
  c.h.run->elapse(1000);
  EXPECT_EQ(c.box->text(), "-32767");
  c.h.run->elapse(1000);
  EXPECT_EQ(c.seconds, -32768);
  EXPECT_EQ(c.ends, 1);
  EXPECT_EQ(c.box->text(), "0");
  c.h.run->elapse(5000);
  EXPECT_EQ(c.ends, 1);
}

// A label shows the count in its Caption; a start that keeps the box as it
// is shows the first value only at the first tick, and a stop from outside
// ends nothing.
TEST(Countdown, InALabelItCanStartWithoutShowingAndStopSilently) {
  Harness h;
  std::int16_t seconds = 0;
  int ends = 0;
  std::unique_ptr<common::Countdown> countdown;
  h.window("W", [&](LambdaForm&, forms::Design& d) {
    d.caption("W");
    d.label("Label7").caption("13");
    countdown->addTimers(d);
  });
  h.make();
  countdown = std::make_unique<common::Countdown>(
      h.form("W"), seconds,
      common::CountdownSettings{.end = common::CountdownSettings::End::AtZero,
                                .endText = "0",
                                .endAction = [&] { ++ends; },
                                .beeps = 5,
                                .inCaption = true},
      "Label7");
  h.run->showDirect("W");
  forms::Control& box = h.form("W").control("Label7");
  h.handler([&] { countdown->startAt(3, false); });
  EXPECT_EQ(box.caption(), "13");
  h.run->elapse(1000);
  EXPECT_EQ(box.caption(), "2");
  h.run->elapse(2000);
  EXPECT_EQ(box.caption(), "0");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(h.run->beepCount(), 5u);

  h.handler([&] { countdown->startAt(5, true); });
  EXPECT_EQ(box.caption(), "5");
  h.run->elapse(1000);
  h.handler([&] { countdown->stop(); });
  h.run->elapse(10000);
  EXPECT_EQ(box.caption(), "4");
  EXPECT_EQ(seconds, 4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(h.run->beepCount(), 5u);
  EXPECT_FALSE(h.run->nextTimerDue());
}

}  // namespace
