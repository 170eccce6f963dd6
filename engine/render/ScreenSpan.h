#pragma once
// How big things look from one camera, in pixels of what it draws into: taken once a view and
// asked for each renderer that has a coarser mesh for when it is small.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/geometry/Bounds.h"

namespace engine {

class Camera;

class ScreenSpan {
 public:
  // `pixelHeight`: the height of the viewport the camera draws into.
  ScreenSpan(const Camera& camera, float pixelHeight);

  // The pixels across the sphere round `localBounds` as `model` places it, taken at its centre's
  // depth. It turns with the object without changing, so a spinning part keeps its size. Infinite
  // when the sphere reaches the eye's plane.
  float Of(const Bounds& localBounds, const glm::mat4& model) const;

 private:
  glm::vec3 _eye;
  glm::vec3 _forward;
  float _pixelsAtUnitDepth;  // pixels one unit across covers one unit in front of the eye
};

}  // namespace engine
