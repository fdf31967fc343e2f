#pragma once
// ZIRUVU DURIZ and the letter game count their rounds down alike: in a
// label's caption, ending when the count reaches 0 with "0" on show, the
// window's own reaction and 5 beeps.

#include <functional>
#include <utility>

#include "common/countdown.h"

namespace games::words {

inline common::CountdownSettings roundCountdown(std::function<void()> timedOut) {
  return {.end = common::CountdownSettings::End::AtZero,
          .endText = "0",
          .endAction = std::move(timedOut),
          .beeps = 5,
          .inCaption = true};
}

}  // namespace games::words
