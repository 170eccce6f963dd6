#pragma once
// The camera rig that follows the player from above and behind, pulls back as the player's
// weapon grows, moves in close for the menu and the victory, and back to the play view when
// play starts or resumes.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/combat/camera/CameraConfig.h"
#include "game/combat/camera/TargetFollower.h"

namespace engine {
class GameObject;
}

namespace game {

class WeaponMelee;

class CameraFollow final : public TargetFollower {
 public:
  enum class View { Play, Close };

  // The tuning it follows; without one it reads "config/CameraConfig" at the start if present,
  // else keeps the defaults.
  void SetConfig(const CameraConfig* cameraConfig) { _cameraConfig = cameraConfig; }
  // The fireworks of the victory, scene objects kept inactive until then.
  void SetWinObjects(std::vector<engine::GameObject*> winObjects, const engine::AudioClip* fireworksAudioClip) {
    _winObjects = std::move(winObjects);
    _fireworksAudioClip = fireworksAudioClip;
  }

  void SetPlayerInfo(engine::Transform* target, WeaponMelee* currentWeapon);
  void SetHelperOffset(float value);
  void StartAnim();
  void WinAnim();
  void ShowFireworks();
  void HideFireworks();
  void ToStartPos();
  // Sets the play view for an island of `radius` (the level's), before or after the rig starts.
  void FitIsland(float radius);

  // The view the rig is in or heading for.
  View CurrentView() const { return _view; }
  float HelperOffsetValue() const { return _helperOffset; }
  const glm::vec3& OffsetValue() const { return _offset; }

 protected:
  void Start() override;
  void Update() override;
  void FollowTarget(float deltaTime) override;
  void OnDestroy() override;

 private:
  void ReleaseWeapon();
  glm::vec3 FittedOffset() const;
  engine::TweenHandle TweenOffset(const glm::vec3& end, float duration, engine::TweenId id);

  // The tuning in use: the asset given or found at the start, else the defaults.
  const CameraConfig& Config() const;

  const CameraConfig* _cameraConfig = nullptr;
  glm::vec3 _offset = CameraConfig{}.Offset();          // from the player, tweened between the views
  float _helperOffset = CameraConfig{}.HelperOffset();  // the zoom factor, tweened as the weapon grows
  glm::vec3 _startOffset{0.0f};
  float _islandRadius = 0;
  bool _configured = false;
  glm::vec3 _rotation{0.0f};
  glm::vec3 _startRotation{0.0f};
  std::vector<engine::GameObject*> _winObjects;  // scene objects of the level
  const engine::AudioClip* _fireworksAudioClip = nullptr;
  engine::Ref<WeaponMelee> _weaponMelee;
  engine::Event<float>::Id _sizeSubscription = 0;
  engine::TweenHandle _zoomTween;
  View _view = View::Play;
};

}  // namespace game
