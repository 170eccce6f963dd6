#pragma once
// A perspective camera at its object's transform, looking along the transform's forward (+z) with
// its up (+y), x to the right. The viewport is the window, or the target texture when one is set.
// Viewport coordinates run 0..1 from the bottom left; screen coordinates are pixels from the
// bottom left; depth is the distance in front of the camera along its forward axis.

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/geometry/Bounds.h"
#include "engine/geometry/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClear { Sky, SolidColor, DepthOnly };

class Camera : public Component {
 public:
  ~Camera() override;

  // The first enabled main-tagged camera that draws to the window (lowest depth first); or null.
  static Camera* Main();
  // Every enabled camera of the loaded scenes, ordered by depth.
  static std::vector<Camera*> AllCameras();

  float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _near; }
  float FarClipPlane() const { return _far; }
  void SetClipPlanes(float nearPlane, float farPlane);

  CameraClear ClearMode() const { return _clear; }
  void SetClearMode(CameraClear clear) { _clear = clear; }
  const Color& BackgroundColor() const { return _background; }
  void SetBackgroundColor(const Color& color) { _background = color; }
  // Draw order among cameras: lower first.
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  bool IsMainTagged() const { return _mainTag; }
  void SetMainTagged(bool main) { _mainTag = main; }
  // Only objects whose layer bit is set are drawn.
  uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(uint32_t mask) { _cullingMask = mask; }

  const RenderTexturePtr& TargetTexture() const { return _target; }
  void SetTargetTexture(RenderTexturePtr texture) { _target = std::move(texture); }

  // Pixels of what it draws into.
  glm::vec2 PixelSize() const;
  float Aspect() const;
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // A viewport point (0..1) and a depth in front of the camera back to the world.
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  Ray ViewportPointToRay(const glm::vec2& viewport) const;
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // Inside the view volume between the clip planes.
  bool IsInFrustum(const glm::vec3& world) const;
  // Any part of the box inside the view volume (conservative near corners).
  bool IsInFrustum(const Bounds& world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fieldOfView = 60.0f;
  float _near = 0.3f;
  float _far = 500.0f;
  CameraClear _clear = CameraClear::Sky;
  Color _background{0.19f, 0.3f, 0.47f, 1.0f};
  float _depth = 0;
  bool _mainTag = true;
  uint32_t _cullingMask = 0xffffffffu;
  RenderTexturePtr _target;
};

}  // namespace engine
