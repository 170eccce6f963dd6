#pragma once
// A breakable object of the arena (a crate, a barrel, a rock): one hit breaks it for good, shows
// its effects, hides its intact parts, drops what its rules say and disappears three seconds of
// real time later. Coins and bombs build on it.

#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/combat/GenerateObjInfo.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/InfoDamage.h"

namespace engine {
class Collider;
class GameObject;
class NavMeshObstacle;
}  // namespace engine

namespace game {

// A drop rule: between MinCount and MaxCount objects of a kind, both included.
using GenerateObjDestroy = GenerateObjInfo;

// What a template wires into its obstacle; every object lives in the obstacle's tree.
struct ObstacleParts {
  const engine::AudioClip* destroyAudioClip = nullptr;  // optional
  engine::Collider* collider = nullptr;                 // the hit volume
  engine::NavMeshObstacle* navMeshObstacle = nullptr;   // optional
  InfoDamage infoDamage;
  std::vector<engine::GameObject*> deathEffects;    // shown, detached, when it breaks
  std::vector<engine::GameObject*> disableObjects;  // hidden when it breaks
  std::vector<GenerateObjDestroy> generatedObjects;
};

class WorldObstacle : public engine::Component, public IDamageReceiver {
 public:
  // Real-time seconds between breaking and disappearing.
  static constexpr float HideDelaySeconds = 3;

  void SetParts(ObstacleParts parts) { _parts = std::move(parts); }
  const ObstacleParts& Parts() const { return _parts; }

  game::TypeObject GetTypeObject() const override { return _parts.infoDamage.TypeObject(); }
  // Breaks; callers check IsDead() first.
  std::optional<InfoDamage> GetDamage() override;
  engine::Transform& Node() const override { return GetTransform(); }
  bool IsDead() const override { return _isDeath; }
  void UpdateDistance(float /*distance*/, IDamageReceiver& /*otherReceiver*/) override {}

 protected:
  void Awake() override;
  // Between switching the volumes off and showing the effects.
  virtual void OnBreak() {}
  void SwitchOff();
  void ShowDeathEffects();
  void HideDisableObjects();
  void PlayDestroySound() const;
  // Hides this object and its effects after HideDelaySeconds of real time.
  void HideLater();

  ObstacleParts _parts;
  bool _isDeath = false;
};

}  // namespace game
