/*
 * Finds a particle system on its own object or below it, tints it and starts it; with none found,
 * both calls do nothing.
 */
#include "game/combat/BloodColorEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace game {

void BloodColorEffect::Awake() {
  if (!_particleSystem) _particleSystem = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

void BloodColorEffect::SetColor(const engine::Color& color) {
  if (!_particleSystem) return;
  _particleSystem->SetStartColor({color.r, color.g, color.b, _particleSystem->StartColor().a});
}

void BloodColorEffect::Play() {
  if (!_particleSystem) return;
  // The burst's object is switched on first, in case it was left inactive.
  _particleSystem->GetGameObject().SetActive(true);
  _particleSystem->Play();
}

}  // namespace game
