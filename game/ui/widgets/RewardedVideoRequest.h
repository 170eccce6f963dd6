#pragma once
// Asks the rewarded-video service for one video on behalf of a screen. Without the service (a
// scene built without ads) the request fails at once, as it does when no video is loaded.

#include <functional>

#include "game/services/ads/RewardedVideoController.h"

namespace game {

inline void RequestRewardedVideo(std::function<void()> onSuccess, std::function<void()> onFailed = nullptr,
                                 std::function<void()> onSkipped = nullptr) {
  if (RewardedVideoController* videos = RewardedVideoController::Instance()) {
    videos->ShowRewardedVideo(std::move(onSuccess), std::move(onFailed), std::move(onSkipped));
    return;
  }
  if (onFailed) onFailed();
}

}  // namespace game
