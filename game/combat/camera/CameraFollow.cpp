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
constexpr float kFallenHeight = -5;

}  // namespace

void CameraFollow::Start() {
  TargetFollower::Start();
  if (!_cameraConfig && engine::Resources::Exists(CameraConfig::AssetName)) {
    _cameraConfig = &engine::Resources::Load<CameraConfig>(CameraConfig::AssetName);
  }
  CopyConfig(_cameraConfig ? *_cameraConfig : CameraConfig{});
  _configuredOffset = _offset;
  _configured = true;
  _offset = FittedOffset();
  _startOffset = _offset;
  _rotation = GetTransform().EulerAngles();
  _startRotation = _rotation;
}

void CameraFollow::CopyConfig(const CameraConfig& config) {
  _offset = config.Offset();
  _baseRotation = config.Rotation();
  _helperOffset = config.HelperOffset();
  _helperOffsetMin = config.HelperMinOffset();
  _helperOffsetMax = config.HelperMaxOffset();
  _koefAddHelperOffset = config.KoefAddHelperOffset();
  _smoothSpeedKoef = config.SmoothSpeedKoef();
  _smoothSpeed = config.SmoothSpeed();
  _winOffset = config.WinOffset();
  _winRotation = config.WinRotation();
  _winAnimDuration = config.WinAnimDuration();
  _animType = config.AnimType();
}

void CameraFollow::Update() {
  engine::Transform* target = Target();
  if (!target || target->Position().y >= kFallenHeight) return;
  GetTransform().SetParent(nullptr, true);
  SetTarget(nullptr);
}

void CameraFollow::FollowTarget(float deltaTime) {
  engine::Transform* target = Target();
  if (!target) return;
  const glm::vec3 wanted = target->Position() + _offset * _helperOffset;
  const float factor = std::clamp(_smoothSpeed * deltaTime, 0.0f, 1.0f);
  GetTransform().SetPosition(glm::mix(GetTransform().Position(), wanted, factor));
}

void CameraFollow::SetPlayerInfo(engine::Transform* target, WeaponMelee* currentWeapon) {
  SetTarget(target);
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
  const float end = std::clamp(_helperOffset + _koefAddHelperOffset * value, _helperOffsetMin, _helperOffsetMax);
  _zoomTween.Kill();
  _zoomTween = engine::Tween::To<float>([this] { return _helperOffset; }, [this](const float& v) { _helperOffset = v; },
                                        end, _smoothSpeedKoef)
                   .SetEase(_animType)
                   .SetTarget(*this);
}

engine::TweenHandle CameraFollow::TweenOffset(const glm::vec3& end, float duration) {
  return engine::Tween::To<glm::vec3>([this] { return _offset; }, [this](const glm::vec3& v) { _offset = v; }, end,
                                      duration)
      .SetEase(_animType)
      .SetTarget(*this);
}

void CameraFollow::StartAnim() {
  engine::Tween::KillById("startPos");
  engine::Tween::KillById("startPosRot");
  engine::Tween::RotateTo(GetTransform(), engine::EulerToQuat(_winRotation), _winAnimDuration)
      .SetEase(_animType)
      .SetId("startAnimRot");
  TweenOffset(_winOffset, _winAnimDuration).SetId("startAnim");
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
  TweenOffset(_startOffset, 1).SetId("startPos");
  engine::Tween::RotateTo(GetTransform(), engine::EulerToQuat(_baseRotation), 1).SetEase(_animType).SetId("startPosRot");
  HideFireworks();
  _view = View::Play;
}

void CameraFollow::FitIsland(float radius) {
  _islandRadius = radius;
  if (!_configured) return;  // the start applies it
  const glm::vec3 fitted = FittedOffset();
  if (_view == View::Play && _offset == _startOffset) _offset = fitted;
  _startOffset = fitted;
}

glm::vec3 CameraFollow::FittedOffset() const {
  const CameraConfig defaults;
  return _configuredOffset * (_cameraConfig ? *_cameraConfig : defaults).IslandViewScale(_islandRadius);
}

void CameraFollow::OnDestroy() {
  _zoomTween.Kill();
  ReleaseWeapon();
}

}  // namespace game
