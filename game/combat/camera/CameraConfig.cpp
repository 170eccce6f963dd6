/*
 * Fills the camera tuning from JSON and computes how far the play view widens for an island. The
 * easing name is translated through a fixed table, and an unknown name throws. Range checks come
 * after the fields they compare are read, so their order in the JSON doesn't matter.
 */
#include "game/combat/camera/CameraConfig.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/JsonFields.h"

namespace game {

namespace {

using engine::Ease;

// The size must match the rows: a larger one would leave null names for EaseByName to compare
// with.
constexpr std::array<std::pair<const char*, Ease>, 22> EaseNames{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},
    {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},
    {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce},
}};

// The match is exact and case-sensitive, so "inquad" throws where "InQuad" is found.
Ease EaseByName(const std::string& name) {
  for (const auto& [easeName, ease] : EaseNames) {
    if (name == easeName) return ease;
  }
  throw std::invalid_argument("AnimType: unknown easing \"" + name + "\"");
}

}  // namespace

float CameraConfig::IslandViewScale(float radius) const {
  // Also keeps the division below away from a zero reference.
  if (_islandViewReferenceRadius <= 0 || radius <= 0) return 1;
  // With a reference of 10 and a largest scale of 3, a radius of 40 gives sqrt(4) = 2, a radius of
  // 160 gives 4 cut to 3, and a radius of 5 stays at 1.
  return std::clamp(std::sqrt(radius / _islandViewReferenceRadius), 1.0f, _islandViewMaxScale);
}

void from_json(const nlohmann::json& json, CameraConfig& config) {
  engine::ReadField(json, "Offset", config._offset);
  engine::ReadField(json, "Rotation", config._rotation);
  engine::ReadField(json, "HelperOffset", config._helperOffset);
  engine::ReadField(json, "HelperMinOffset", config._helperMinOffset);
  engine::ReadField(json, "HelperMaxOffset", config._helperMaxOffset);
  engine::ReadField(json, "KoefAddHelperOffset", config._koefAddHelperOffset);
  engine::ReadField(json, "SmoothSpeedKoef", config._smoothSpeedKoef);
  engine::ReadField(json, "SmoothSpeed", config._smoothSpeed);
  engine::ReadField(json, "WinOffset", config._winOffset);
  engine::ReadField(json, "WinRotation", config._winRotation);
  engine::ReadField(json, "WinAnimDuration", config._winAnimDuration);
  std::string animType;
  engine::ReadField(json, "AnimType", animType);
  if (!animType.empty()) config._animType = EaseByName(animType);
  engine::ReadField(json, "IslandViewReferenceRadius", config._islandViewReferenceRadius);
  engine::ReadField(json, "IslandViewMaxScale", config._islandViewMaxScale);
  if (config._islandViewReferenceRadius < 0) throw std::invalid_argument("IslandViewReferenceRadius: negative");
  // IslandViewScale clamps between 1 and this value, and std::clamp needs its upper bound to be no
  // lower than its lower one. The helper range below is checked for the same reason.
  if (config._islandViewMaxScale < 1) throw std::invalid_argument("IslandViewMaxScale: smaller than 1");
  if (config._helperMaxOffset < config._helperMinOffset) {
    throw std::invalid_argument("HelperMaxOffset: smaller than HelperMinOffset");
  }
}

}  // namespace game
