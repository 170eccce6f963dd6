/*
 * Estimates an object's size on screen from its bounding sphere, using camera values copied once
 * at construction, so a camera that moves needs a new ScreenSpan.
 */
#include "engine/render/ScreenSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A 60 degree view 1080 pixels high gives 540 / tan(30), about 935 pixels.
ScreenSpan::ScreenSpan(const Camera& camera, float pixelHeight)
    : _eye(camera.GetTransform().Position()),
      _forward(camera.GetTransform().Forward()),
      _pixelsAtUnitDepth(pixelHeight * 0.5f / std::tan(glm::radians(camera.FieldOfView()) * 0.5f)) {}

float ScreenSpan::Of(const Bounds& localBounds, const glm::mat4& model) const {
  // The largest axis scale keeps the sphere around a box that is stretched unevenly.
  const float scale = std::max(
      {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
  const float radius = glm::length(localBounds.Extents()) * scale;
  const glm::vec3 centre(model * glm::vec4(localBounds.Center(), 1.0f));
  const float depth = glm::dot(centre - _eye, _forward);
  // This also keeps zero and negative depths out of the division.
  if (depth <= radius) return std::numeric_limits<float>::infinity();
  return 2.0f * radius * _pixelsAtUnitDepth / depth;
}

}  // namespace engine
