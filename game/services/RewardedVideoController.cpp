/*
 * Runs a non-empty onSuccess before the call returns; the other two callbacks are ignored.
 */
#include "game/services/RewardedVideoController.h"

namespace game {

void RewardedVideoController::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()>,
                                                std::function<void()>) {
  if (onSuccess) onSuccess();
}

}  // namespace game
