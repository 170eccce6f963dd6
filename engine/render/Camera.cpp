/*
 * Converts points and rays between world, viewport and screen space, and keeps the list from which
 * the main camera is picked. A camera enters the list when enabled and leaves it when disabled or
 * destroyed. World points pass through the view and projection matrices to the viewport, and
 * PixelSize scales them to the screen; rays go the other way through ViewportToWorldPoint. The
 * aspect is worked out from PixelSize on each call, so a resize or a new target takes effect at
 * once.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/Engine.h"
#include "engine/geometry/Frustum.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Every fighter asks for the main camera each frame: keeping the enabled cameras in a list
// spares a walk over the whole scene for each question.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Does nothing when the camera is not in the list, so the destructor may call it after OnDisable
// already has.
void Forget(Camera* camera) { std::erase(EnabledCameras(), camera); }

}  // namespace

Camera::~Camera() { Forget(this); }

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { Forget(this); }

Camera* Camera::Main() {
  Camera* main = nullptr;  // the lowest depth; the earliest enabled among equals
  for (Camera* camera : EnabledCameras()) {
    if (camera->_mainTag && !camera->_target && (!main || camera->_depth < main->_depth)) main = camera;
  }
  return main;
}

std::vector<Camera*> Camera::AllCameras() {
  // The sort works on a copy: the shared list must stay in enabling order, by which Main settles
  // equal depths.
  std::vector<Camera*> cameras = EnabledCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
  return cameras;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
  // Near is clamped first because far is measured from the stored value: (0, 0) becomes 0.001 and
  // 0.002, so the two planes do not coincide.
  _near = std::max(nearPlane, 1e-3f);
  _far = std::max(farPlane, _near + 1e-3f);
}

glm::vec2 Camera::PixelSize() const {
  if (_target) return {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
  Engine* engine = Engine::TryCurrent();
  const glm::vec2 size = engine ? engine->GetInput().ScreenSize() : glm::vec2(540, 960);
  return glm::max(size, glm::vec2(1.0f));
}

float Camera::Aspect() const {
  const glm::vec2 size = PixelSize();
  return size.x / size.y;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // Scale never reaches the view: a scaled rig must not squash the picture.
  const glm::mat4 world = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix() const { return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far); }

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = ProjectionMatrix() * view;
  // Behind the camera w is negative and the point comes out mirrored, with a negative depth.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  // x and y move from -1..1 to 0..1, while z stays the undivided view depth that
  // ViewportToWorldPoint takes back.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 viewport = WorldToViewportPoint(world);
  const glm::vec2 size = PixelSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
  // Undoes the perspective from the field of view, without inverting the projection. At 60
  // degrees, aspect 0.5625 and depth 10, viewport x = 1 gives 1 * 0.577 * 0.5625 * 10, about 3.25
  // units to the right.
  const glm::vec3 view{(viewport.x * 2 - 1) * tanHalf * Aspect() * viewport.z, (viewport.y * 2 - 1) * tanHalf * viewport.z,
                       viewport.z};
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.0f));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, _near});
  const glm::vec3 origin = GetTransform().Position();
  return {nearPoint, glm::normalize(nearPoint - origin)};
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const { return ViewportPointToRay(screen / PixelSize()); }

bool Camera::IsInFrustum(const glm::vec3& world) const {
  const glm::vec3 p = WorldToViewportPoint(world);
  // The depth test cannot be dropped: a point behind the camera is mirrored and may still land
  // within 0..1 in x and y.
  return p.z > _near && p.z < _far && p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1;
}

bool Camera::IsInFrustum(const Bounds& world) const { return Frustum(ViewProjection()).Intersects(world); }

}  // namespace engine
