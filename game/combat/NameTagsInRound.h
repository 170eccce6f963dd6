#pragma once
// Shows the fighters' name tags only once a round is on: over the menu they would sit on the
// title and the tiles, where only the player's fighter is on show.

#include "engine/scene/Component.h"
#include "game/core/IChangeState.h"

namespace game {

class NameTagsInRound final : public engine::Component, public IChangeState {
 public:
  void OnChangeState(StateGameEnum newState) override;

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
