#pragma once
// The beep through the sound device: a short tone per beep, played one
// after another, so that fifteen in a row sound as a series. Without a
// sound device the beeps are silent and nothing else changes.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "forms/services.h"

namespace desktop {

class ToneBeeper final : public forms::Beeper {
 public:
  ToneBeeper();
  ~ToneBeeper() override;
  ToneBeeper(const ToneBeeper&) = delete;
  ToneBeeper& operator=(const ToneBeeper&) = delete;

  void beep() override;
  // Beeps asked for and not yet played.
  int pending() const;

 private:
  void play();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  int pending_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace desktop
