/*
 * Binds the restart button to the game's Restart on waking.
 */
#include "game/ui/ScreenFail.h"

#include "game/core/SwordsGame.h"

namespace game {

void ScreenFail::Awake() {
  BindButton(_restartButton.Get(), [] { SwordsGame::Instance().Restart(); });
}

}  // namespace game
