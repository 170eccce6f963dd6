/*
 * Moves the camera toward the target's position plus _offset times _helperOffset, two values
 * changed by separate tweens. The weapon's size event drives _helperOffset, while StartAnim and
 * ToStartPos tween _offset and the rotation between the close and play views. An island radius
 * given before the start is only stored, and Start builds the first offset from it.
 */
#include "game/combat/camera/CameraFollow.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/audio/SoundManager.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/combat/camera/CameraConfig.h"
#include "game/combat/weapon/WeaponMelee.h"

namespace game {

namespace {

// A target this far below the island has fallen off it for good.
constexpr float FallenHeight = -5;

}  // namespace

void CameraFollow::Start() {
  TargetFollower::Start();
  if (!_cameraConfig && engine::Resources::Exists(CameraConfig::AssetName)) {
    _cameraConfig = &engine::Resources::Load<CameraConfig>(CameraConfig::AssetName);
  }
  _helperOffset = Config().HelperOffset();
  _configured = true;
  _offset = FittedOffset();
  _startOffset = _offset;
  _rotation = GetTransform().EulerAngles();
  _startRotation = _rotation;
}

const CameraConfig& CameraFollow::Config() const {
  // Serves a rig without an asset, and calls that come before Start has looked for one.
  static const CameraConfig defaults;
  return _cameraConfig ? *_cameraConfig : defaults;
}

void CameraFollow::Update() {
  engine::Transform* target = Target();
  if (!target || target->Position().y >= FallenHeight) return;
  GetTransform().SetParent(nullptr, true);
  // With no target FollowTarget returns at once, so the camera stays behind instead of following
  // the fall.
  SetTarget(nullptr);
}

void CameraFollow::FollowTarget(float deltaTime) {
  engine::Transform* target = Target();
  if (!target) return;
  const glm::vec3 wanted = target->Position() + _offset * _helperOffset;
  // At a speed of 5, a step of 0.02 s closes a tenth of the remaining gap. From 0.2 s on the
  // factor is held at 1, so a long frame lands on the wanted point and doesn't overshoot.
  const float factor = std::clamp(Config().SmoothSpeed() * deltaTime, 0.0f, 1.0f);
  GetTransform().SetPosition(glm::mix(GetTransform().Position(), wanted, factor));
}

void CameraFollow::SetPlayerInfo(engine::Transform* target, WeaponMelee* currentWeapon) {
  SetTarget(target);
  // Must come before the new weapon is stored, since the old subscription can only be removed
  // through the old weapon and its id.
  ReleaseWeapon();
  _weaponMelee = currentWeapon;
  if (currentWeapon) {
    _sizeSubscription = currentWeapon->ChangeSizeAction.Subscribe([this](float value) { SetHelperOffset(value); });
  }
}

void CameraFollow::ReleaseWeapon() {
  if (WeaponMelee* weapon = _weaponMelee.Get()) weapon->ChangeSizeAction.Unsubscribe(_sizeSubscription);
  _weaponMelee.Reset();
  _sizeSubscription = 0;
}

void CameraFollow::SetHelperOffset(float value) {
  const CameraConfig& config = Config();
  // With the default tuning, a reach of 20 takes the zoom from 1 to 1.2, and from 2.9 it stops at
  // the limit of 3.
  const float end = std::clamp(_helperOffset + config.KoefAddHelperOffset() * value, config.HelperMinOffset(),
                               config.HelperMaxOffset());
  // Two live zoom tweens would both write _helperOffset. The new one starts from the value reached
  // so far.
  _zoomTween.Kill();
  _zoomTween = engine::Tween::To<float>([this] { return _helperOffset; }, [this](const float& v) { _helperOffset = v; }, end,
                                        config.SmoothSpeedKoef(), {.ease = config.AnimType()})
                   .SetTarget(*this);
}

engine::TweenHandle CameraFollow::TweenOffset(const glm::vec3& end, float duration, engine::TweenId id) {
  return engine::Tween::To<glm::vec3>([this] { return _offset; }, [this](const glm::vec3& v) { _offset = v; }, end, duration,
                                      {.ease = Config().AnimType(), .id = std::move(id)})
      .SetTarget(*this);
}

void CameraFollow::StartAnim() {
  // A return to the play view may still be running and would fight over the same offset and
  // rotation. These ids must match the ones ToStartPos gives its tweens, and the reverse holds for
  // the ids killed there.
  engine::Tween::KillById("startPos");
  engine::Tween::KillById("startPosRot");
  engine::Tween::RotateTo(GetTransform(), engine::EulerToQuat(Config().WinRotation()), Config().WinAnimDuration(),
                          {.ease = Config().AnimType(), .id = "startAnimRot"});
  TweenOffset(Config().WinOffset(), Config().WinAnimDuration(), "startAnim");
  _view = View::Close;
}

void CameraFollow::WinAnim() {
  StartAnim();
  ShowFireworks();
}

void CameraFollow::ShowFireworks() {
  for (engine::GameObject* object : _winObjects) object->SetActive(true);
  if (_fireworksAudioClip) engine::SoundManager::Instance().PlaySound(_fireworksAudioClip);
}

void CameraFollow::HideFireworks() {
  for (engine::GameObject* object : _winObjects) object->SetActive(false);
}

void CameraFollow::ToStartPos() {
  engine::Tween::KillById("startAnim");
  engine::Tween::KillById("startAnimRot");
  TweenOffset(_startOffset, 1, "startPos");
  engine::Tween::RotateTo(GetTransform(), engine::EulerToQuat(Config().Rotation()), 1,
                          {.ease = Config().AnimType(), .id = "startPosRot"});
  HideFireworks();
  _view = View::Play;
}

void CameraFollow::FitIsland(float radius) {
  _islandRadius = radius;
  if (!_configured) return;  // the start applies it
  const glm::vec3 fitted = FittedOffset();
  // Only a rig resting in the play view takes the new offset at once. In the close view just
  // _startOffset changes, and the next ToStartPos heads for it.
  if (_view == View::Play && _offset == _startOffset) _offset = fitted;
  _startOffset = fitted;
}

glm::vec3 CameraFollow::FittedOffset() const {
  const CameraConfig& config = Config();
  return config.Offset() * config.IslandViewScale(_islandRadius);
}

void CameraFollow::OnDestroy() {
  _zoomTween.Kill();
  // The weapon's event holds a callback that captures this rig, so it must be removed before the
  // rig is gone.
  ReleaseWeapon();
}

}  // namespace game
