#pragma once
// Where real time comes from: the monotonic clock in the window, a virtual clock headless, so a
// test can run seconds of real time in microseconds.

#include <chrono>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary fixed point.
  virtual double Now() const = 0;
  // True when the frame loop should advance the clock itself, by one frame per frame.
  virtual bool IsVirtual() const { return false; }
  virtual void Advance(double /*seconds*/) {}
};

class MonotonicClock final : public Clock {
 public:
  double Now() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

class VirtualClock final : public Clock {
 public:
  double Now() const override { return _now; }
  bool IsVirtual() const override { return true; }
  void Advance(double seconds) override { _now += seconds; }

 private:
  double _now = 0;
};

}  // namespace engine
