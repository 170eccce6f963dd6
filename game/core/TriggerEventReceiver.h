#pragma once
// Forwards the trigger contacts of its object to whoever set the callbacks (a weapon's blade
// reports to the fighter that holds it).

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class TriggerEventReceiver final : public engine::Component {
 public:
  std::function<void(engine::Collider&)> EnterAction;
  std::function<void(engine::Collider&)> ExitAction;

 protected:
  void OnTriggerEnter(engine::Collider& other) override {
    if (EnterAction) EnterAction(other);
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (ExitAction) ExitAction(other);
  }
};

}  // namespace game
