/*
 * Breaks an arena object in a single pass when it is hit. GetDamage() marks it dead and switches
 * its volumes off, gives a subclass its turn through OnBreak(), then shows the effects, drops
 * objects and schedules the hiding. The steps are separate methods, and the bomb calls them in an
 * order of its own.
 */
#include "game/arena/obstacles/WorldObstacle.h"

#include "engine/audio/SoundManager.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/DelayedCalls.h"
#include "game/arena/ArenaServices.h"
#include "game/combat/camera/CameraController.h"

namespace game {

void WorldObstacle::Awake() {
  _isDeath = false;
  if (_parts.collider) _parts.collider->SetEnabled(true);
  if (_parts.navMeshObstacle) _parts.navMeshObstacle->SetEnabled(true);
}

std::optional<InfoDamage> WorldObstacle::GetDamage() {
  // Comes first, so that whatever the later steps set off already finds IsDead() true and the
  // collider off.
  SwitchOff();
  OnBreak();
  ShowDeathEffects();
  HideDisableObjects();
  const glm::vec3 position = GetTransform().Position();
  for (const GenerateObjDestroy& rule : _parts.generatedObjects) {
    arena::DropObjects(rule.TypeObject(), rule.DrawCount(), position);
  }
  PlayDestroySound();
  HideLater();
  return _parts.infoDamage;
}

void WorldObstacle::SwitchOff() {
  _isDeath = true;
  if (_parts.collider) _parts.collider->SetEnabled(false);
  if (_parts.navMeshObstacle) _parts.navMeshObstacle->SetEnabled(false);
}

void WorldObstacle::ShowDeathEffects() {
  for (engine::GameObject* effect : _parts.deathEffects) {
    // Once detached, an effect stays visible even if the part it sat under is hidden by
    // HideDisableObjects() or the whole obstacle is hidden later.
    effect->GetTransform().SetParent(nullptr, true);
    effect->SetActive(true);
  }
}

void WorldObstacle::HideDisableObjects() {
  for (engine::GameObject* part : _parts.disableObjects) part->SetActive(false);
}

void WorldObstacle::PlayDestroySound() const {
  // An object that breaks outside the level view does so silently.
  if (_parts.destroyAudioClip && CameraController::IsInLevelView(GetTransform().Position())) {
    engine::SoundManager::Instance().PlaySound(_parts.destroyAudioClip);
  }
}

void WorldObstacle::HideLater() {
  // The obstacle may be destroyed before the delay ends, so the callback holds a handle instead of
  // `this` and acts only if it still resolves.
  engine::Ref<WorldObstacle> self(this);
  // The effects left the obstacle's tree, so each needs its own handle.
  std::vector<engine::Ref<engine::GameObject>> effects;
  for (engine::GameObject* effect : _parts.deathEffects) effects.emplace_back(effect);
  engine::InvokeDelayed(
      [self, effects] {
        if (WorldObstacle* obstacle = self.Get()) obstacle->GetGameObject().SetActive(false);
        for (const auto& effect : effects) {
          if (engine::GameObject* live = effect.Get()) live->SetActive(false);
        }
      },
      HideDelaySeconds);
}

}  // namespace game
