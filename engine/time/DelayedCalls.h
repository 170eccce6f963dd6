#pragma once
// One-shot calls after a delay in real time, which keeps running while game time is stopped
// (an advertisement, a paused game). The calls belong to the scene that was active when the
// facility was first used and are dropped with it; a call cannot be cancelled.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Runs `action` once, in the update of the first frame at which `delaySeconds` of real time
// have passed since now; never in the frame that scheduled it.
void InvokeDelayed(std::function<void()> action, float delaySeconds);

// The component that holds and runs the scheduled calls.
class DelayedCallRunner final : public Component {
 public:
  void Schedule(std::function<void()> action, float delaySeconds);
  size_t PendingCount() const { return _incoming.size() + _waiting.size(); }

 protected:
  void Update() override;

 private:
  struct Call {
    std::function<void()> action;
    double dueTime;  // seconds of real time since start-up
  };
  std::vector<Call> _incoming;  // scheduled since the last update, taken in at the next
  std::vector<Call> _waiting;   // in scheduling order
  std::vector<Call> _due;
};

}  // namespace engine
