#pragma once
// The result screens' buttons come in by fading their group: hidden and not pressable until
// the fade starts, so an invisible button never takes a press.

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

inline void HideButtonGroup(engine::CanvasGroup* group) {
  if (!group) return;
  engine::Tween::Kill(group);
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
}

inline void FadeInButtonGroup(engine::CanvasGroup* group, float seconds) {
  if (!group) return;
  engine::Tween::Kill(group);
  group->SetInteractable(true);
  group->SetBlocksRaycasts(true);
  engine::Tween::FadeTo(*group, 1.0f, seconds);
}

}  // namespace game
