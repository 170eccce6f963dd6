/*
 * Scales the ring and the disc of a bomb's marker from the values the bomb passes in.
 */
#include "game/arena/obstacles/BombIndicator.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {

void BombIndicator::SetStartSize(float baseScale) {
  _maxScale = baseScale;
  if (_back) _back->SetLocalScale(glm::vec3(_maxScale));
  if (_indicator) _indicator->SetLocalScale(glm::vec3(_minScale));
  _value = 0;
}

void BombIndicator::UpdateSize(float value, bool completeEvent) {
  _value = value;
  if (!_indicator) return;
  // With bounds 0.2 and 2, value 0.5 gives 0.9, 0.05 is raised to 0.2 and 2 is cut to 2. The inner
  // max keeps the bounds in order for a ring smaller than the disc's minimum.
  const float scale = std::clamp((_maxScale - _minScale) * value, _minScale, std::max(_minScale, _maxScale));
  _indicator->SetLocalScale(glm::vec3(scale));
  if (completeEvent) _indicator->GetGameObject().SetActive(false);
}

}  // namespace game
