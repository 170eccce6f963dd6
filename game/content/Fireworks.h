#pragma once
// The fireworks of a victory and of a shop's reveal: while the object is active, shells rise from
// random points along its base with a glowing trail, burst into a sphere of coloured sparks and
// fade. They rise straight up whatever the parent's tilt, so the show can ride on a camera. The
// show has its own random stream: it never shifts the game's random sequence.

#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Scene;
class Transform;
}  // namespace engine

namespace game::content {

class Fireworks final : public engine::Component {
 public:
  // Seconds between two launches.
  static constexpr float LaunchInterval = 0.45f;
  static constexpr float RiseSeconds = 0.8f;

  // Launch points lie within `width` (x) and `depth` (z) of the object's position; shells burst
  // between `minHeight` and `maxHeight` above it.
  void SetArea(float width, float depth, float minHeight, float maxHeight);
  // One trail and one burst per shell in flight; shells are reused in turn.
  void AddShell(engine::ParticleSystem* trail, engine::ParticleSystem* burst);

  int ShellsBurst() const { return _shellsBurst; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  struct Shell {
    engine::Ref<engine::GameObject> object;  // moves up along the flight; its trail follows
    engine::ParticleSystem* trail = nullptr;
    engine::ParticleSystem* burst = nullptr;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float age = 0;
    bool flying = false;
  };

  void Launch();
  void Fly(Shell& shell, float deltaTime);
  float Uniform(float min, float max);

  std::vector<Shell> _shells;
  size_t _nextShell = 0;
  float _untilLaunch = 0;
  float _width = 4;
  float _depth = 1;
  float _minHeight = 2;
  float _maxHeight = 4;
  int _shellsBurst = 0;
  std::minstd_rand _random{20240611u};
};

// A fireworks show under `parent` at `position` (its local space), inactive, launching along
// `width` metres. At scale 1 the shells burst 4.5 to 8.5 m up, made to be seen from about 10 m;
// every other size and speed scales with it.
engine::GameObject* BuildFireworks(engine::Transform& parent, const glm::vec3& position, float scale, float width);
// A show far below the island seen by its own camera, drawn into the render texture of that
// name for a screen to show over itself; the returned stage starts inactive.
engine::GameObject* BuildFireworksStage(engine::Scene& scene, const char* name, const char* texture, const glm::vec3& position);
// A stage as above and a canvas of that drawing order showing it over the whole window, taking no
// presses; both start inactive, and both must be shown for the show to be seen.
std::vector<engine::GameObject*> BuildFireworksOverlay(engine::Scene& scene, const char* name, const char* texture,
                                                       const glm::vec3& stagePosition, int canvasOrder);

}  // namespace game::content
