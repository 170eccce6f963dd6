/*
 * Turns the scene's name tags off in the Menu state and on in any other, by rewriting the render
 * settings' tag style.
 */
#include "game/combat/NameTagsInRound.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"

namespace game {

void NameTagsInRound::Start() {
  GameManager& manager = GameManager::Instance();
  manager.AddStateListener(this);
  // Applies the current state at once, so the tags are right before the first change.
  OnChangeState(manager.CurrentStateGame());
}

void NameTagsInRound::OnChangeState(StateGameEnum newState) {
  auto& settings = GetGameObject().GetScene().System<engine::RenderSettings>();
  engine::NameTagStyle style = settings.GetNameTagStyle();
  style.shown = newState != StateGameEnum::Menu;
  settings.SetNameTagStyle(style);
}

void NameTagsInRound::OnDestroy() {
  if (GameManager::IsAwake()) GameManager::Instance().RemoveProgressListener(this);
}

}  // namespace game
