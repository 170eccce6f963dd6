#pragma once
// The prize wheel of the scene: its timer and its prizes.

#include "engine/scene/Component.h"

namespace game {

struct RouletteConfig;

class RouletteController final : public engine::Component {
 public:
  void Init(const RouletteConfig* config) { _config = config; }

 private:
  const RouletteConfig* _config = nullptr;
};

}  // namespace game
