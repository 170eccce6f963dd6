/*
 * Steps whole numbers without stalling: from 0 to 12 the step 2.4 is cut to 2; from 10 the minimum
 * gives 11, then the snap.
 */
#include "game/core/SmoothInt64Changer.h"

#include <algorithm>
#include <cmath>

namespace game {

bool SmoothInt64Changer::UpdateValue() {
  if (curValue == newValue) return false;
  const auto distance = static_cast<float>(newValue - curValue);
  const float step = std::copysign(std::max(std::fabs(distance) / 5.0f, 1.0f), distance);
  curValue += static_cast<int64_t>(step);  // truncated toward zero
  if (std::llabs(curValue - newValue) < 2) curValue = newValue;
  return true;
}

}  // namespace game
