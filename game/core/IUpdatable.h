#pragma once
// A receiver of the throttled update dispatch (the bots' thinking and steering).

namespace engine {
class GameObject;
}

namespace game {

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void OnUpdate() = 0;
  // Hooks of the implementers; the dispatcher never calls them.
  virtual void OnPause() {}
  virtual void OnContinue() {}
  // The implementer's object: its ticks are skipped while it is inactive.
  virtual engine::GameObject& Obj() = 0;
};

}  // namespace game
