#pragma once
// Rewarded videos: one video for a caller, who is paid only when it was watched to the end.
// (The placeholder provider and the ad flow are being built; this is the face the screens use.)

#include <functional>

#include "engine/scene/Component.h"

namespace game {

class RewardedVideoController final : public engine::Component {
 public:
  // The live controller, or none.
  static RewardedVideoController* Instance() { return _instance; }
  void ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                         std::function<void()> onSkipped);

 protected:
  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance == this) _instance = nullptr;
  }

 private:
  static inline RewardedVideoController* _instance = nullptr;
};

}  // namespace game
