#pragma once
// A bomb. A hit lights its fuse: it turns to its lit colours, swells and shows its blast radius,
// and when the fuse has burnt (game time) it explodes, hitting every receiver in the radius but
// coins; other bombs light their own fuses. A fuse that ends after the round does nothing.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"
#include "game/arena/obstacles/WorldObstacle.h"

namespace engine {
class Material;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BombIndicator;

// The bomb's own parts and look; the nodes live in the bomb's tree.
struct BombParts {
  engine::Transform* bombTransform = nullptr;  // the body that swells
  glm::vec3 needScaleActivate{1.5f};           // the body's scale at the explosion
  float radiusDamage = 1;                      // world units
  float timerBomb = 1;                         // fuse, seconds of game time
  std::string bombMaterial;                    // the name of the body's recoloured material
  engine::MeshRenderer* meshRenderer = nullptr;
  engine::Color defaultColor = engine::Colors::Black;
  engine::Color defaultEmissionColor = engine::Colors::Black;
  engine::Color activateColor{1, 0.2f, 0.1f, 1};
  engine::Color activateEmissionColor{0.8f, 0.1f, 0.0f, 1};
  BombIndicator* bombIndicator = nullptr;  // kept inactive until the fuse is lit
};

class WorldObstacleBomb final : public WorldObstacle {
 public:
  void SetBombParts(const BombParts& parts) { _bomb = parts; }
  const BombParts& GetBombParts() const { return _bomb; }

  // Lights the fuse; the bomb counts as dead from then on.
  std::optional<InfoDamage> GetDamage() override;
  void ActivateBomb();
  // The explosion's hits; only while a round is played.
  void DamageRadius();

  // The renderer's own instance of the body material, once the bomb has started.
  engine::Material* NewCharacterMaterial() const { return _newCharacterMaterial; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Explode();
  void SetLook(const engine::Color& base, const engine::Color& emission);

  BombParts _bomb;
  engine::Material* _newCharacterMaterial = nullptr;
  engine::TweenHandle _fuse;
};

}  // namespace game
