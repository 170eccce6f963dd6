#pragma once
// The blood burst of a fighter, tinted with the fighter's glow colour by its skin.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BloodColorEffect final : public engine::Component {
 public:
  explicit BloodColorEffect(engine::ParticleSystem* particleSystem = nullptr) : _particleSystem(particleSystem) {}

  // Takes red, green and blue; the particles keep their authored alpha.
  void SetColor(const engine::Color& color);
  void Play();
  engine::ParticleSystem* GetParticleSystem() const { return _particleSystem; }

 protected:
  void Awake() override;

 private:
  engine::ParticleSystem* _particleSystem;  // on this object or a child
};

}  // namespace game
