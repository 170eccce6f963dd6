/*
 * Adds up an angle from the real frame time and writes it to the object's transform on each
 * update.
 */
#include "game/content/Turntable.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace game::content {

void Turntable::Update() {
  // The remainder keeps the angle within one turn, so float precision does not wear off in a shop
  // left open: 359 plus 2 becomes 1.
  _angle = std::fmod(_angle + _degreesPerSecond * engine::Time::RealDeltaTime(), 360.0f);
  // Replaces the whole local rotation; a tilt belongs on a child object, not on this one.
  GetTransform().SetLocalEulerAngles({0, _angle, 0});
}

}  // namespace game::content
