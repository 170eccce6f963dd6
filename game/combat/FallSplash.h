#pragma once
// What a fall into the sea looks like: a splash where the fighter meets the water, then the
// body sinks out of sight. It only watches the fighter and moves the fighter's visuals, never
// its body, so a revive finds the fighter as it left it and the visuals come back up at once.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Character;

class FallSplash final : public engine::Component {
 public:
  static constexpr float SinkSpeed = 1.2f;  // units per second
  static constexpr float SinkDepth = 2.5f;  // deep enough to leave the picture
  // How far above the sea surface the fighter counts as touching it: below the island's top,
  // so a fighter cut down on the island never sinks through it.
  static constexpr float SurfaceReach = 0.15f;

  struct Parts {
    Character* fighter = nullptr;
    engine::GameObject* splash = nullptr;     // a particle burst, inactive until the splash
    std::vector<engine::Transform*> sinking;  // the visuals that go under
  };
  void SetParts(Parts parts) { _parts = std::move(parts); }
  float SunkBy() const { return _sunk; }
  bool Splashed() const { return _splashed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Splash(const glm::vec3& at, float seaLevel);
  void SetSink(float depth);

  Parts _parts;
  std::vector<glm::vec3> _restPositions;
  bool _splashed = false;
  float _sunk = 0;
};

}  // namespace game
