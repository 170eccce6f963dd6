/*
 * Measures the distance to the target held and decides when that target counts as lost.
 */
#include "game/combat/ai/VisibilityChecker.h"

#include <limits>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace game {

void VisibilityChecker::Init(IDamageReceiver* target, float distance) {
  SetTarget(target);
  _distance = distance;
}

float VisibilityChecker::GetCurrentDistance() const {
  const IDamageReceiver* target = Target();
  if (!target) return std::numeric_limits<float>::max();
  return glm::distance(GetTransform().Position(), target->Node().Position());
}

bool VisibilityChecker::CheckLoseByDistance() const {
  // Without this test the largest float returned for no target would count as a loss.
  if (!Target()) return false;
  const float distance = GetCurrentDistance();
  // With a sight of 10, a target at 19 is kept and one at 20 is lost.
  if (distance < 2 * _distance) return false;
  engine::Log::Error("Lose " + std::to_string(distance));
  return true;
}

}  // namespace game
