#pragma once
// A developer panel's button handlers for trying the ads by hand.

#include "engine/scene/Component.h"

namespace game {

class TestAdsController final : public engine::Component {
 public:
  void ShowAds();
  void ShowAdsStart();
  // Rewarded videos are tried from the screens that offer them.
  void ShowReward() {}
  void OnAnyResult();
  void OnSuccess();
  void OnFailed();
  void OnSkip();
};

}  // namespace game
