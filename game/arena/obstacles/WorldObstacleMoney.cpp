/*
 * Hops a dropped coin along an arc down to the ground. Init() picks a landing point and starts the
 * hop; until then, and again after landing, Update() does nothing.
 */
#include "game/arena/obstacles/WorldObstacleMoney.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game {

void WorldObstacleMoney::Init() {
  const float degrees = static_cast<float>(engine::Random::Range(2, 358));
  const glm::vec3 side = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * glm::vec3(1, 0, 0);
  _startPos = GetTransform().Position();
  _target = _startPos + side;
  _target.y = GroundHeight;
  _go = true;
}

void WorldObstacleMoney::Update() {
  if (!_go) return;
  const float x0 = _startPos.x;
  const float y0 = _startPos.y;
  const float x1 = _target.x;
  const float y1 = _target.y;
  // `d` is a divisor below, so a zero distance is replaced.
  const float d = x1 - x0 == 0.0f ? 0.05f : x1 - x0;
  const glm::vec3 position = GetTransform().Position();
  const float step = HopSpeed * engine::Time::DeltaTime();
  const float x = position.x + std::clamp(x1 - position.x, -step, step);
  const float t = std::clamp((x - x0) / d, 0.0f, 1.0f);
  // A straight line from y0 to y1 plus a parabola that is zero at both ends and _height halfway,
  // where (-d/2) * (d/2) / (-0.25 * d * d) is 1.
  const float y = y0 + (y1 - y0) * t + (x - x1) * (x - x0) * _height / (d * (-0.25f * d));
  _nextPos = {x, y, position.z};
  GetTransform().SetPosition(_nextPos);
  if (_nextPos.y <= GroundHeight) _go = false;
}

}  // namespace game
