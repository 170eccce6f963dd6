/*
 * Turns a fighter root into the player by adding movement, input and fighter components, then two
 * particle nodes for its death and its fall. The fighter takes the ultimate and the burst. The
 * splash component takes the fighter, the splash and the visuals that are to sink. Ultimate and
 * visuals are looked up on the root at once, so they must be there before the call.
 */
#include "game/content/templates/PlayerTemplate.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/combat/FallSplash.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/fighter/PlayerInputs.h"
#include "game/combat/fighter/PlayerMove.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

// One burst of 36 particles from 0.9 above the root's origin. The node is handed back inactive, so
// it has to be activated before it can play.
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

// Two bursts, 70 at once and 30 more after 0.12 s, make 100 particles in one splash.
engine::GameObject* BuildSplash(engine::Transform& root) {
  engine::ParticleSystemDef def;
  def.playOnAwake = true;
  def.duration = 0.5f;
  def.bursts = {{0, 70}, {0.12f, 30}};
  def.startLifetime = {0.6f, 1.2f};
  def.startSpeed = {2.5f, 6.0f};
  def.startSize = {0.12f, 0.32f};
  def.startColorMin = {0.75f, 0.9f, 1.0f, 0.95f};
  def.startColorMax = {1.0f, 1.0f, 1.0f, 1.0f};
  def.gravityModifier = 1.1f;
  def.shape = engine::ParticleShape::Cone;
  def.coneAngleDegrees = 30;
  def.shapeRadius = 0.5f;
  def.endSizeFactor = 0.5f;
  engine::GameObject* splash = AddNode(&root, "Splash");  // the cone opens upwards
  splash->AddComponent<engine::ParticleSystem>(def);
  splash->SetActive(false);
  return splash;
}

}  // namespace

Character* AddPlayerComponents(engine::GameObject& root) {
  root.AddComponent<PlayerMove>();
  root.AddComponent<PlayerInputs>();
  auto* player = root.AddComponent<Player>();
  player->SetPlayerParts(root.GetComponent<UltimateAttack>(), {BuildDeathBurst(root.GetTransform())});
  std::vector<engine::Transform*> sinking;
  // A name the root has no child for is skipped, so the list may be shorter than four, even empty.
  for (const char* visual : {"Model", "SkinContent", "SkinBrokenContent", "UltimateIndicator"}) {
    if (engine::Transform* part = root.GetTransform().Find(visual)) sinking.push_back(part);
  }
  root.AddComponent<FallSplash>()->SetParts({.fighter = player, .splash = BuildSplash(root.GetTransform()), .sinking = sinking});
  return player;
}

}  // namespace game::content
