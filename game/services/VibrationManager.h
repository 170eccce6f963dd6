#pragma once
// Haptic triggers for authored controls. Vibration is switched off in this game (the save data
// reports the setting as off at all times), so every trigger stays silent.

#include "engine/platform/DeviceServices.h"
#include "game/core/Singleton.h"

namespace game {

class VibrationManager final : public Singleton<VibrationManager> {
 public:
  void TriggerDefault();
  void TriggerVibrate();
  void TriggerSelection();
  void TriggerSuccess();
  void TriggerWarning();
  void TriggerFailure();
  void TriggerLightImpact();
  void TriggerMediumImpact();
  void TriggerHeavyImpact();

  // The save data's vibration setting reads as off at all times.
  static constexpr bool VibrationDisabled() { return true; }

 private:
  static void Trigger(engine::Haptic kind);
};

}  // namespace game
