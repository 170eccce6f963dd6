#pragma once
// The scene's game session, started by the game state.

namespace game {

class IGame {
 public:
  virtual ~IGame() = default;
  virtual void StartGame() = 0;
};

}  // namespace game
