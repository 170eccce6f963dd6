/*
 * Gives each named trigger its haptic kind and sends it through Trigger, the one place that checks
 * the off switch. A new trigger has to take the same way, or it would reach the device whatever
 * the switch says.
 */
#include "game/services/VibrationManager.h"

namespace game {

void VibrationManager::Trigger(engine::Haptic kind) {
  // VibrationDisabled() is a constant true, so the device services are not even asked for their
  // instance.
  if (VibrationDisabled()) return;
  engine::DeviceServices::Instance().TriggerHaptic(kind);
}

void VibrationManager::TriggerDefault() { Trigger(engine::Haptic::Default); }
// The plain buzz, which the haptics library also routes through its one trigger.
void VibrationManager::TriggerVibrate() { Trigger(engine::Haptic::Default); }
void VibrationManager::TriggerSelection() { Trigger(engine::Haptic::Selection); }
void VibrationManager::TriggerSuccess() { Trigger(engine::Haptic::Success); }
void VibrationManager::TriggerWarning() { Trigger(engine::Haptic::Warning); }
void VibrationManager::TriggerFailure() { Trigger(engine::Haptic::Failure); }
void VibrationManager::TriggerLightImpact() { Trigger(engine::Haptic::LightImpact); }
void VibrationManager::TriggerMediumImpact() { Trigger(engine::Haptic::MediumImpact); }
void VibrationManager::TriggerHeavyImpact() { Trigger(engine::Haptic::HeavyImpact); }

}  // namespace game
