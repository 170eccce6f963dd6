#pragma once
// The one seedable random generator of the whole game: the same seed gives the same run.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // A uniform float in [0, 1], both ends included.
  static float Value();
  // A uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // A uniform integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // A uniform point inside the unit sphere (or disc).
  static glm::vec3 InsideUnitSphere();
  static glm::vec2 InsideUnitCircle();
  static uint64_t NextBits();
};

}  // namespace engine
