#pragma once
// The device's vibrator: on the desktop a connected gamepad's rumble, nothing without one.
// Nothing in the game calls it; it is there for authored controls.

#include <cstdint>
#include <vector>

namespace game {

class VibrationUtility {
 public:
  static constexpr int64_t DefaultMilliseconds = 400;

  // The short default buzz.
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  // Pause and buzz durations in turn (starting with a pause); `repeat` is the index to loop
  // from, -1 for once.
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static bool HasVibrator();
  static void Cancel();
};

}  // namespace game
