#pragma once
// The run's one clock, in milliseconds: real time on the desktop, virtual
// time in tests and scripts, where only an explicit wait moves it.

#include <chrono>
#include <cstdint>

namespace forms {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
  // What a reseed from the clock mixes in; finer than milliseconds where the
  // clock has it.
  virtual std::uint64_t seedValue() const { return static_cast<std::uint64_t>(nowMs()); }
  virtual bool isVirtual() const { return false; }
};

class VirtualClock final : public Clock {
 public:
  std::int64_t nowMs() const override { return now_; }
  bool isVirtual() const override { return true; }
  void set(std::int64_t ms) { now_ = ms; }

 private:
  std::int64_t now_ = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock() : start_(std::chrono::steady_clock::now()) {}
  std::int64_t nowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_)
        .count();
  }
  std::uint64_t seedValue() const override {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace forms
