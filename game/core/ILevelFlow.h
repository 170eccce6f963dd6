#pragma once
// The level's flow as the fighters and screens drive it: the menu starts the round, a death asks
// whether the round is over or ends it, the result screens move on. The level's session
// implements it and registers itself in LevelServices.

namespace game {

class ILevelFlow {
 public:
  virtual ~ILevelFlow() = default;
  virtual void Play() = 0;
  virtual void CheckEndGame() = 0;
  virtual void EndGame(bool isWin) = 0;
  virtual void Restart() = 0;
  virtual void NextLevel() = 0;
};

}  // namespace game
