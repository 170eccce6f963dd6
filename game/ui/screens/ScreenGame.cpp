/*
 * Drives the in-round display. OnShow connects the stick to touch and other input, sets the
 * progress bar and level numbers, and registers for progress changes; later updates arrive through
 * the listener call. Cheers and the movement hint are tweens that are killed and restarted on each
 * request.
 */
#include "game/ui/screens/ScreenGame.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharactersController.h"
#include "game/combat/InputsController.h"
#include "game/core/LevelServices.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"

namespace game {

void ScreenGame::OnShow() {
  if (TouchPad* touchPad = _touchPad.Get()) touchPad->Init(_joystick.Get());
  // Keyboard, gamepad and script steering show on the same stick as a finger's.
  if (InputsController* inputs = LevelServices::Find<InputsController>()) inputs->SetJoystick(_joystick.Get());
  // The bar starts from the kills so far, since the listener is added only afterwards.
  _progressViewer.Init(RoundProgress());
  if (CharactersController* fighters = LevelServices::Find<CharactersController>()) fighters->AddProgressListener(this);
  const int level = DataManager::Instance().LastLevel();
  // The stored level counts from zero: level 0 shows "1" and "2".
  if (engine::Text* text = _lastLevelText.Get()) text->SetText(std::to_string(level + 1));
  if (engine::Text* text = _nextLevelText.Get()) text->SetText(std::to_string(level + 2));
}

// Three kills out of twelve bots give 0.25. Without a registry or bots the result is 0, which also
// avoids dividing by zero.
float ScreenGame::RoundProgress() const {
  const CharactersController* fighters = LevelServices::Find<CharactersController>();
  if (!fighters || fighters->CountBot() <= 0) return 0.0f;
  return static_cast<float>(fighters->CountKilled()) / static_cast<float>(fighters->CountBot());
}

void ScreenGame::ShowChant() {
  engine::Text* label = _chantsText.Get();
  if (!label || _keyChants.empty()) return;
  const InfoChant& chant = _keyChants[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(_keyChants.size())))];
  // The previous cheer has to end first, or its callback would hide the new one halfway through.
  _chant.Kill();
  engine::Tween::Kill(&label->GetTransform());
  label->SetText(DLocalizationManager::Instance().GetLocalText(chant.KeyChant));
  label->SetColor(chant.ColorChant);
  engine::Transform& transform = label->GetTransform();
  // Scaled to zero before it is activated, so the label does not flash at full size.
  transform.SetLocalScale(glm::vec3(0.0f));
  label->GetGameObject().SetActive(true);
  engine::Ref<engine::GameObject> object(&label->GetGameObject());
  _chant = engine::Tween::CreateSequence()
               .Append(engine::Tween::ScaleTo(transform, 1.0f, ChantGrowSeconds))
               .Append(engine::Tween::ScaleTo(transform, 1.0f, ChantHoldSeconds))
               .AppendCallback([object] {
                 if (engine::GameObject* shown = object.Get()) shown->SetActive(false);
               });
}

void ScreenGame::ShowHelperTutor(bool show) {
  engine::CanvasGroup* helper = _helperTextCanvasGroup.Get();
  if (!helper) return;
  // A fade still running the other way would compete with the new one for the same alpha.
  engine::Tween::Kill(helper);
  engine::Tween::FadeTo(*helper, show ? 1.0f : 0.0f, HelperFadeSeconds);
}

}  // namespace game
