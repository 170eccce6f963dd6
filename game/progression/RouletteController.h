#pragma once
// The prize wheel of the scene: its timer and its prizes.

#include <chrono>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

struct RouletteConfig;

class RouletteController final : public engine::Component {
 public:
  // The countdown: time left until the wheel may spin, and whether it may spin now.
  engine::Event<std::chrono::seconds, bool> OnTimerAction;

  void Init(const RouletteConfig* config) { _config = config; }
  // Tells the countdown listeners at once; until the wheel's timer exists it is always ready.
  void GetTimer() { OnTimerAction.Invoke(std::chrono::seconds(0), true); }

 private:
  const RouletteConfig* _config = nullptr;
};

}  // namespace game
