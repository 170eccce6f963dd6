#pragma once
// The rival names and flags handed to the bots.

#include "engine/scene/Component.h"

namespace game {

struct ProfileConfig;

class ProfileController final : public engine::Component {
 public:
  void Init(const ProfileConfig* config) { _config = config; }

 private:
  const ProfileConfig* _config = nullptr;
};

}  // namespace game
