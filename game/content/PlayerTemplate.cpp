/*
 * Turns a fighter's root object into the player's by adding movement, input and the player
 * component, and gives the latter its ultimate attack and a burst of sparks for its death.
 */
#include "game/content/PlayerTemplate.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Player.h"
#include "game/combat/PlayerInputs.h"
#include "game/combat/PlayerMove.h"
#include "game/combat/UltimateAttack.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

// The burst hangs 0.9 above the root's origin and is returned switched off, for the player
// component to show.
engine::GameObject* BuildDeathBurst(engine::Transform& root) {
  engine::ParticleSystemDef def;
  def.playOnAwake = true;
  def.duration = 0.6f;
  def.bursts = {{0, 36}};
  def.startLifetime = {0.5f, 1.0f};
  def.startSpeed = {2.0f, 4.5f};
  def.startSize = {0.12f, 0.3f};
  def.startColorMin = {1.0f, 0.85f, 0.3f, 1};
  def.startColorMax = {1.0f, 1.0f, 0.8f, 1};
  def.gravityModifier = 0.6f;
  def.shape = engine::ParticleShape::Hemisphere;
  def.shapeRadius = 0.4f;
  def.blend = engine::ParticleBlend::Additive;
  engine::GameObject* burst = AddNode(&root, "DeathBurst", {0, 0.9f, 0});
  burst->AddComponent<engine::ParticleSystem>(def);
  burst->SetActive(false);
  return burst;
}

}  // namespace

Character* AddPlayerComponents(engine::GameObject& root) {
  root.AddComponent<PlayerMove>();
  root.AddComponent<PlayerInputs>();
  auto* player = root.AddComponent<Player>();
  // The ultimate attack is looked up, not added, so it must already be on the root when this
  // function is called.
  player->SetPlayerParts(root.GetComponent<UltimateAttack>(), {BuildDeathBurst(root.GetTransform())});
  return player;
}

}  // namespace game::content
