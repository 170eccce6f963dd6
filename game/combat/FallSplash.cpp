/*
 * Watches the fighter each frame and, once it is dead and at the water, fires the splash once and
 * lowers the visuals step by step. Start records the visuals' rest positions, so the parts must be
 * set before it runs; SetSink offsets from those positions.
 */
#include "game/combat/FallSplash.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/combat/fighter/Character.h"

namespace game {

void FallSplash::Start() {
  _restPositions.clear();
  for (engine::Transform* part : _parts.sinking) _restPositions.push_back(part->LocalPosition());
}

void FallSplash::Update() {
  if (!_parts.fighter) return;
  const engine::Environment& world = GetGameObject().GetScene().System<engine::RenderSettings>().GetEnvironment();
  if (!world.seaEnabled) return;
  const glm::vec3 position = _parts.fighter->Node().Position();
  const bool inWater = position.y <= world.seaLevel + SurfaceReach;
  if (!_parts.fighter->IsDead()) {
    if (_sunk > 0) SetSink(0);
    // Cleared only for a living fighter out of the water, which arms the splash for its next fall.
    if (!inWater) _splashed = false;
    return;
  }
  if (!inWater) return;
  if (!_splashed) Splash(position, world.seaLevel);
  // The full 2.5 units at 1.2 per second take about 2.1 seconds; min stops the last step exactly
  // at the depth.
  if (_sunk < SinkDepth) SetSink(std::min(SinkDepth, _sunk + SinkSpeed * engine::Time::DeltaTime()));
}

void FallSplash::Splash(const glm::vec3& at, float seaLevel) {
  _splashed = true;
  engine::GameObject* splash = _parts.splash;
  if (!splash) return;
  splash->SetActive(false);  // a second fall in a level plays it again
  splash->GetTransform().SetPosition({at.x, seaLevel, at.z});
  splash->SetActive(true);
}

void FallSplash::SetSink(float depth) {
  _sunk = depth;
  for (size_t i = 0; i < _parts.sinking.size() && i < _restPositions.size(); ++i) {
    _parts.sinking[i]->SetLocalPosition(_restPositions[i] - glm::vec3(0, depth, 0));
  }
}

}  // namespace game
