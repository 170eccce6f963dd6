/*
 * Passes each call straight to the engine's device services and keeps no state; the version
 * without arguments goes through the timed one, so its length is DefaultMilliseconds, 400.
 */
#include "game/services/VibrationUtility.h"

#include "engine/platform/DeviceServices.h"

namespace game {

void VibrationUtility::Vibrate() { Vibrate(DefaultMilliseconds); }

void VibrationUtility::Vibrate(int64_t milliseconds) { engine::DeviceServices::Instance().Vibrate(milliseconds); }

void VibrationUtility::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  engine::DeviceServices::Instance().Vibrate(pattern, repeat);
}

bool VibrationUtility::HasVibrator() { return engine::DeviceServices::Instance().HasVibrator(); }

void VibrationUtility::Cancel() { engine::DeviceServices::Instance().CancelVibration(); }

}  // namespace game
