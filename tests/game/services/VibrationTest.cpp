// Vibration in this game: the haptic triggers stay silent, the vibrator drives a gamepad's rumble.

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/DeviceServices.h"
#include "game/services/VibrationManager.h"
#include "game/services/VibrationUtility.h"
#include "tests/support/TestApp.h"

namespace {

class Pad final : public engine::RumbleMotor {
 public:
  // Reports a connected pad without hardware; the recorded lengths let the test compare the exact
  // order of calls.
  bool Connected() const override { return true; }
  void Rumble(int milliseconds) override { calls.push_back(milliseconds); }
  std::vector<int> calls;
};

TEST(VibrationTest, HapticTriggersStaySilentAndTheVibratorRumblesAConnectedPad) {
  test::TestApp app;
  engine::DeviceServices& device = engine::DeviceServices::Instance();
  EXPECT_FALSE(game::VibrationUtility::HasVibrator());
  game::VibrationUtility::Vibrate();  // no pad: nothing happens

  Pad pad;
  device.SetRumbleMotor(&pad);
  game::VibrationManager& haptics = game::VibrationManager::Instance();
  // The count is compared with its value just before the triggers, so earlier calls on the shared
  // device services do not matter.
  const int before = device.VibrationCount();
  haptics.TriggerHeavyImpact();
  haptics.TriggerSuccess();
  haptics.TriggerVibrate();
  EXPECT_EQ(device.VibrationCount(), before) << "vibration is off in this game";
  EXPECT_TRUE(pad.calls.empty());

  ASSERT_TRUE(game::VibrationUtility::HasVibrator());
  game::VibrationUtility::Vibrate();
  game::VibrationUtility::Vibrate(120);
  game::VibrationUtility::Cancel();
  // A call without a length arrives as 400 ms, 120 passes through as given, and Cancel reaches the
  // motor as a rumble of 0.
  EXPECT_EQ(pad.calls, (std::vector<int>{400, 120, 0}));
  // The pad is a local object and the device services outlive it, so the pointer is taken back
  // before the test ends.
  device.SetRumbleMotor(nullptr);
}

}  // namespace
