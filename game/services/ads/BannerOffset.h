#pragma once
// Keeps a stretched UI rectangle clear of the banner: its bottom edge rises by the banner
// zone's height times the multiplier (through the vertical size offset).

#include "engine/scene/Component.h"

namespace game {

class BannerOffset final : public engine::Component {
 public:
  float BackHeightMultiplier() const { return _backHeightMultiplier; }
  void SetBackHeightMultiplier(float multiplier) { _backHeightMultiplier = multiplier; }
  // Canvas units; 0 or less lets the rectangle reach the bottom again.
  void SetImageSize(float size);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float _backHeightMultiplier = 1.15f;
};

}  // namespace game
