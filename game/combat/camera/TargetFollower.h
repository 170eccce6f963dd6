#pragma once
// Base of a rig that follows a scene node: calls FollowTarget once per physics step or once per
// frame after all frame updates, as its update mode says.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Time.h"

namespace game {

class TargetFollower : public engine::Component {
 public:
  enum class UpdateMode { FixedUpdate, LateUpdate };

  void SetTarget(engine::Transform* target) { _target = target ? &target->GetGameObject() : nullptr; }
  // The followed node, or nullptr once dropped or destroyed.
  engine::Transform* Target() const {
    engine::GameObject* object = _target.Get();
    return object ? &object->GetTransform() : nullptr;
  }
  UpdateMode GetUpdateMode() const { return _updateMode; }
  void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

 protected:
  virtual void FollowTarget(float deltaTime) = 0;

  void FixedUpdate() override {
    if (_updateMode == UpdateMode::FixedUpdate) FollowTarget(engine::Time::DeltaTime());
  }
  void LateUpdate() override {
    if (_updateMode == UpdateMode::LateUpdate) FollowTarget(engine::Time::DeltaTime());
  }

 private:
  engine::Ref<engine::GameObject> _target;
  UpdateMode _updateMode = UpdateMode::LateUpdate;
};

}  // namespace game
