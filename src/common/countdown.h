#pragma once
// The twin-timer countdown: whole seconds counted down inside one window by
// two one-second timers that hand the turn to each other at every tick. The
// window owns the counter, the box that shows it and the two timers; it
// fixes when the count ends, what the box shows then, what the window does
// and how many beeps follow. Hidden, the window goes on counting; unloaded,
// its timers die with it and nothing more happens.

#include <cstdint>
#include <functional>
#include <string>

#include "forms/design.h"
#include "forms/form.h"

namespace common {

struct CountdownSettings {
  enum class End { BelowZero, AtZero };
  End end = End::BelowZero;  // tested after each decrement
  std::string endText;       // written into the box at the end
  std::function<void()> endAction;
  int beeps = 0;  // sounded after the end action
  // The box is a label: the count goes into its Caption, not its Text.
  bool inCaption = false;
};

class Countdown {
 public:
  // seconds: the window's own counter; box: the name of the box that shows
  // it. The two timers are the window's Timer1 and Timer2.
  Countdown(forms::Form& window, std::int16_t& seconds, CountdownSettings settings, const char* box = "Text1");

  // Adds the two timers to the window's design, unarmed, bound to tick().
  void addTimers(forms::Design& d);

  // Reads the box as the start value, writes it back as plain digits and
  // arms the first timer (the second is left as it is). A box that holds no
  // whole number in -32767..32767 changes nothing and gives false: the
  // lowest 16-bit value could not take its first decrement.
  bool start();

  // Sets the counter and arms the first timer (the second is left as it
  // is); the box shows the start value only when told, so a window may keep
  // its previous value on show until the first tick.
  void startAt(std::int16_t seconds, bool showStart);

  // Disarms both timers: nothing ends, nothing is shown, no beep.
  void stop();

  // One tick of the first (true) or the second timer.
  void tick(bool first);

 private:
  bool ended() const;
  void show(const std::string& text);

  forms::Form& window_;
  std::int16_t& seconds_;
  CountdownSettings settings_;
  forms::Ref box_, first_, second_;
};

}  // namespace common
