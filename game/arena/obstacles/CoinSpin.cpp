/*
 * Turns the coin by an angle kept under 360 degrees, so float precision doesn't fade over time.
 */
#include "game/arena/obstacles/CoinSpin.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void CoinSpin::Update() {
  _angle = std::fmod(_angle + DegreesPerSecond * engine::Time::DeltaTime(), 360.0f);
  GetTransform().SetLocalEulerAngles({0, _angle, 0});
}

}  // namespace game
