/*
 * Splits the breaking of an obstacle into two stages joined by a tween. A hit switches the volumes
 * off and lights the fuse; the tween that swells the body also feeds the marker on each update and
 * calls Explode() on completion. The blast then calls GetDamage() on the receivers in range, so
 * another bomb there goes through the same two stages.
 */
#include "game/arena/obstacles/WorldObstacleBomb.h"

#include <algorithm>

#include "engine/audio/SoundManager.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "game/arena/obstacles/BombIndicator.h"
#include "game/combat/fighter/Skin.h"
#include "game/core/GameManager.h"

namespace game {

namespace {}  // namespace

void WorldObstacleBomb::Start() {
  if (!_bomb.meshRenderer) return;
  // Matched by source name, as this is the renderer's own instance. With no match the pointer
  // stays null and SetLook() does nothing.
  for (engine::Material* material : _bomb.meshRenderer->Materials()) {
    if (Skin::SourceMaterialName(material->Name()) == _bomb.bombMaterial) {
      _newCharacterMaterial = material;
      break;
    }
  }
  SetLook(_bomb.defaultColor, _bomb.defaultEmissionColor);
}

void WorldObstacleBomb::SetLook(const engine::Color& base, const engine::Color& emission) {
  if (!_newCharacterMaterial) return;
  _newCharacterMaterial->SetColor(engine::Material::BaseColorProperty, base);
  _newCharacterMaterial->SetColor(engine::Material::EmissionColorProperty, emission);
}

std::optional<InfoDamage> WorldObstacleBomb::GetDamage() {
  // Marks the bomb dead while it still burns, so another blast skips it and can't restart the
  // fuse. Effects, sound and hiding wait for the explosion.
  SwitchOff();
  ActivateBomb();
  return _parts.infoDamage;
}

void WorldObstacleBomb::ActivateBomb() {
  // An older tween on the body would compete with the fuse for the same scale.
  if (_bomb.bombTransform) engine::Tween::Kill(_bomb.bombTransform);
  _fuse.Kill();
  SetLook(_bomb.activateColor, _bomb.activateEmissionColor);
  if (BombIndicator* indicator = _bomb.bombIndicator) {
    indicator->GetGameObject().SetActive(true);
    indicator->Init(_bomb.radiusDamage);
  }
  // Without a body there is no tween to time the fuse, so the bomb goes off at once.
  if (!_bomb.bombTransform) {
    Explode();
    return;
  }
  // The marker runs on half the fuse: of 2 seconds, 0.5 elapsed passes 0.5 and the end passes 2.
  // UpdateSize() keeps the disc from outgrowing the ring.
  const float halfFuse = _bomb.timerBomb * 0.5f;
  _fuse = engine::Tween::ScaleTo(*_bomb.bombTransform, _bomb.needScaleActivate, _bomb.timerBomb, {.ease = engine::Ease::InQuad})
              .OnUpdate([this, halfFuse] {
                const auto core = _fuse.Core();
                if (core && _bomb.bombIndicator && halfFuse > 0) _bomb.bombIndicator->UpdateSize(core->elapsed / halfFuse, false);
              })
              .OnComplete([this] { Explode(); });
}

void WorldObstacleBomb::Explode() {
  ShowDeathEffects();
  HideDisableObjects();
  if (_bomb.bombIndicator) _bomb.bombIndicator->UpdateSize(1, true);
  DamageRadius();
}

void WorldObstacleBomb::DamageRadius() {
  if (!GameManager::IsRoundPlayed()) return;
  auto& physics = GetGameObject().GetScene().System<engine::PhysicsWorld>();
  const auto colliders = physics.OverlapSphere(GetTransform().Position(), _bomb.radiusDamage);
  // Receivers are found first: a hit may switch colliders off or break other objects.
  std::vector<IDamageReceiver*> receivers;
  for (engine::Collider* collider : colliders) {
    IDamageReceiver* receiver = collider->GetGameObject().GetComponent<IDamageReceiver>();
    // An object with several colliders in range comes up once for each, but must be hit only once.
    if (receiver && std::find(receivers.begin(), receivers.end(), receiver) == receivers.end()) receivers.push_back(receiver);
  }
  for (IDamageReceiver* receiver : receivers) {
    // Checked right before each hit, because an earlier hit in this loop may have broken this
    // receiver already.
    if (receiver->IsDead() || receiver->GetTypeObject() == TypeObject::Money) continue;
    receiver->GetDamage();
  }
  PlayDestroySound();
  HideLater();
}

// The tween's callbacks capture `this`, so the fuse must not outlive the bomb.
void WorldObstacleBomb::OnDestroy() { _fuse.Kill(); }

}  // namespace game
