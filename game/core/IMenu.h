#pragma once
// The scene's menu starter, started by the game state.

namespace game {

class IMenu {
 public:
  virtual ~IMenu() = default;
  virtual void StartMenu() = 0;
};

}  // namespace game
