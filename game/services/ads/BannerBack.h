#pragma once
// Holds room for the banner inside a layout: its layout element's preferred height follows the
// banner zone's height times the multiplier.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class LayoutElement;
}

namespace game {

class BannerBack final : public engine::Component {
 public:
  float BackHeightMultiplier() const { return _backHeightMultiplier; }
  void SetBackHeightMultiplier(float multiplier) { _backHeightMultiplier = multiplier; }
  // The element to size; the one on this object unless set.
  void SetBannerContainer(engine::LayoutElement* container);
  // Canvas units; 0 or less gives the element no height.
  void SetImageSize(float size);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float _backHeightMultiplier = 1.15f;
  engine::Ref<engine::LayoutElement> _bannerContainer;
};

}  // namespace game
