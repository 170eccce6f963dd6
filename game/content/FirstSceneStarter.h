#pragma once
// The menu of the first scene: it only moves on to the loading scene, which builds the game
// scene. (The game state starts a scene's menu one frame after the scene is up.)

#include "engine/scene/Component.h"
#include "game/core/IMenu.h"

namespace game {

class FirstSceneStarter final : public engine::Component, public IMenu {
 public:
  void StartMenu() override;
};

}  // namespace game
