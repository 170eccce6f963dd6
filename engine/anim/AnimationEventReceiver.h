#pragma once
// Implemented by components that want the animation events of the Animator on their object:
//   class WeaponAnimationTrigger : public engine::Component, public engine::AnimationEventReceiver
// Enabled components on the Animator's own object receive every event by name, in component order.

#include <string_view>

namespace engine {

class AnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(std::string_view name) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace engine
