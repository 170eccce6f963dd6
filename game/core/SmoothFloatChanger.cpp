/*
 * Eases a float toward its target by a share of what remains, so steps shrink: from 0 to 30 the
 * first fixed step is 2.
 */
#include "game/core/SmoothFloatChanger.h"

#include <cmath>

#include "engine/time/Time.h"

namespace game {

bool SmoothFloatChanger::UpdateValue() {
  if (curValue == newValue) return false;
  curValue += (newValue - curValue) / 15.0f;
  return true;
}

bool SmoothFloatChanger::UpdateValue(float speed) {
  if (curValue == newValue) return false;
  const float distance = newValue - curValue;
  curValue += std::copysign(engine::Time::DeltaTime() * std::fabs(distance) * speed, distance);
  return true;
}

}  // namespace game
