#pragma once
// Sits on a fighter's animated model and turns the swing clips' end-of-swing event into a
// notification for the weapon.

#include <string_view>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class WeaponAnimationTrigger final : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* DashEventName = "OnDashEvent";

  engine::Event<> OnEventComplete;

  void OnDashEvent() { OnEventComplete.Invoke(); }
  void OnAnimationEvent(std::string_view name) override {
    if (name == DashEventName) OnDashEvent();
  }
};

}  // namespace game
