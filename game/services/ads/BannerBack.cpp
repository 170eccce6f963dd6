/*
 * Sizes a layout element to make room for the banner, reading the zone's height on enable and at
 * start, and following its change event from Start until destruction.
 */
#include "game/services/ads/BannerBack.h"

#include "engine/ui/layout/LayoutElement.h"
#include "game/services/ads/UpdateBannerZone.h"

namespace game {

void BannerBack::SetBannerContainer(engine::LayoutElement* container) { _bannerContainer = container; }

void BannerBack::OnEnable() { SetImageSize(UpdateBannerZone::Instance().AdBannerHeight()); }

void BannerBack::Start() {
  UpdateBannerZone& zone = UpdateBannerZone::Instance();
  zone.OnSetAdBannerHeight.Subscribe(this, [this](float size) { SetImageSize(size); });
  // The zone may have taken its height between our enable and now.
  SetImageSize(zone.AdBannerHeight());
}

void BannerBack::OnDestroy() {
  // The zone may go first at shutdown; then there is nothing to leave.
  if (UpdateBannerZone::IsAwake()) UpdateBannerZone::Instance().OnSetAdBannerHeight.Unsubscribe(this);
}

void BannerBack::SetImageSize(float size) {
  engine::LayoutElement* container = _bannerContainer.Get();
  if (!container) container = GetComponent<engine::LayoutElement>();
  if (!container) return;
  // With the default multiplier 1.15, a banner of 100 units reserves 115.
  const float height = size > 0 ? _backHeightMultiplier * size : 0.0f;
  container->SetPreferredSize({container->PreferredWidth(), height});
}

}  // namespace game
