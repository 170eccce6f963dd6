#pragma once
// The following camera's tuning, the asset "config/CameraConfig": the play view's offset and
// angle, the zoom range the growing weapon pulls it through, and the close view of the menu
// and the victory.

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/tween/Ease.h"

namespace game {

class CameraConfig {
 public:
  static constexpr const char* AssetName = "config/CameraConfig";

  // Play-view offset from the player, before the zoom factor.
  const glm::vec3& Offset() const { return _offset; }
  // Play-view Euler angles, degrees.
  const glm::vec3& Rotation() const { return _rotation; }
  // Starting zoom factor, and its range.
  float HelperOffset() const { return _helperOffset; }
  float HelperMinOffset() const { return _helperMinOffset; }
  float HelperMaxOffset() const { return _helperMaxOffset; }
  // Zoom added per unit of the weapon's new reach at each size change.
  float KoefAddHelperOffset() const { return _koefAddHelperOffset; }
  // Seconds a zoom change takes.
  float SmoothSpeedKoef() const { return _smoothSpeedKoef; }
  // Position smoothing rate, per second.
  float SmoothSpeed() const { return _smoothSpeed; }
  const glm::vec3& WinOffset() const { return _winOffset; }
  const glm::vec3& WinRotation() const { return _winRotation; }
  // Seconds of the move into the close view.
  float WinAnimDuration() const { return _winAnimDuration; }
  engine::Ease AnimType() const { return _animType; }
  // The play view widens on bigger islands: its offset is scaled by sqrt(radius / reference),
  // from 1 up to the largest scale. A reference of 0 keeps the offset as authored.
  float IslandViewReferenceRadius() const { return _islandViewReferenceRadius; }
  float IslandViewMaxScale() const { return _islandViewMaxScale; }
  // The play-view offset scale for an island of `radius`.
  float IslandViewScale(float radius) const;

  friend void from_json(const nlohmann::json& json, CameraConfig& config);

 private:
  glm::vec3 _offset{0, 6.6f, -6.56f};
  glm::vec3 _rotation{20, 0, 0};
  float _helperOffset = 1;
  float _helperMinOffset = 1;
  float _helperMaxOffset = 3;
  float _koefAddHelperOffset = 0.01f;
  float _smoothSpeedKoef = 0.5f;
  float _smoothSpeed = 5;
  glm::vec3 _winOffset{0, 2.8f, -4};
  glm::vec3 _winRotation{20, 0, 0};
  float _winAnimDuration = 1.5f;
  engine::Ease _animType = engine::Ease::Linear;
  float _islandViewReferenceRadius = 0;
  float _islandViewMaxScale = 1;
};

}  // namespace game
