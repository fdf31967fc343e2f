/*
 * Runs a count in which startAt() arms the first timer and each tick() lowers the counter, tests
 * for the end, and otherwise shows the value and passes the turn to the other timer. The counter
 * is held by reference, so the window's variable must outlive this object.
 */
#include "common/countdown.h"

#include <limits>
#include <utility>

#include "forms/run.h"
#include "forms/text.h"

namespace common {

namespace {
constexpr int kSecond = 1000;
constexpr std::int16_t kLowest = std::numeric_limits<std::int16_t>::min();
}  // namespace

Countdown::Countdown(forms::Form& window, std::int16_t& seconds, CountdownSettings settings, const char* box)
    : window_(window), seconds_(seconds), settings_(std::move(settings)), box_(window, box), first_(window, "Timer1"),
      second_(window, "Timer2") {}

void Countdown::addTimers(forms::Design& d) {
  // The handlers capture this, so the Countdown must stay at one address while its timers can
  // fire.
  d.timer(first_.name()).interval(0).onTimerDo([this] { tick(true); });
  d.timer(second_.name()).interval(0).onTimerDo([this] { tick(false); });
}

bool Countdown::start() {
  const auto typed = forms::parseInt16(settings_.inCaption ? box_->caption() : box_->text());
  if (!typed || typed.value == kLowest) return false;
  startAt(typed.value, true);
  return true;
}

void Countdown::startAt(std::int16_t seconds, bool showStart) {
  seconds_ = seconds;
  if (showStart) show(forms::formatInt(seconds_));
  first_->setInterval(kSecond);
  first_->setEnabled(true);
}

void Countdown::stop() {
  first_->setEnabled(false);
  second_->setEnabled(false);
}

void Countdown::show(const std::string& text) {
  if (settings_.inCaption) box_->setCaption(text);
  else box_->setText(text);
}

bool Countdown::ended() const {
  // A counter at the bottom of its range ends the count rather than wrap.
  if (seconds_ == kLowest) return true;
  // From 3, BelowZero shows 2, 1 and 0 and ends on the fourth tick; AtZero shows 2 and 1 and ends
  // on the third.
  return settings_.end == CountdownSettings::End::BelowZero ? seconds_ < 0 : seconds_ == 0;
}

void Countdown::tick(bool first) {
  forms::Control& self = first ? *first_ : *second_;
  forms::Control& other = first ? *second_ : *first_;
  if (seconds_ != kLowest) --seconds_;
  if (ended()) {
    // Both timers are disarmed before the end action runs, so an action that starts a new count is
    // not undone.
    first_->setEnabled(false);
    second_->setEnabled(false);
    show(settings_.endText);
    if (settings_.endAction) settings_.endAction();
    for (int i = 0; i < settings_.beeps; ++i) window_.run().beep();
    return;
  }
  show(forms::formatInt(seconds_));
  other.setInterval(kSecond);
  other.setEnabled(true);
  self.setEnabled(false);
}

}  // namespace common
