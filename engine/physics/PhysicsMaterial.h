#pragma once
// How a collider's surface behaves in contact. Two touching surfaces use the average of each value.

namespace engine {

struct PhysicsMaterial {
  float friction = 0.6f;    // 0 slides freely; about 1 grips
  float bounciness = 0.0f;  // 0 stops dead; 1 bounces back at full speed
};

}  // namespace engine
