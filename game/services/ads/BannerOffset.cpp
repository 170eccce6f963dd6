/*
 * Shrinks a rectangle by the banner's scaled height, taken from the zone on enable and at start,
 * then on each change event until destruction.
 */
#include "game/services/ads/BannerOffset.h"

#include "engine/ui/RectTransform.h"
#include "game/services/ads/UpdateBannerZone.h"

namespace game {

void BannerOffset::OnEnable() { SetImageSize(UpdateBannerZone::Instance().AdBannerHeight()); }

void BannerOffset::Start() {
  UpdateBannerZone& zone = UpdateBannerZone::Instance();
  zone.OnSetAdBannerHeight.Subscribe(this, [this](float size) { SetImageSize(size); });
  // The zone may have taken its height between our enable and now.
  SetImageSize(zone.AdBannerHeight());
}

void BannerOffset::OnDestroy() {
  if (UpdateBannerZone::IsAwake()) UpdateBannerZone::Instance().OnSetAdBannerHeight.Unsubscribe(this);
}

void BannerOffset::SetImageSize(float size) {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  // Negative because a stretched rectangle's size delta adds to its parent's size: 100 units at
  // 1.15 gives -115.
  const float offset = size > 0 ? -(_backHeightMultiplier * size) : 0.0f;
  rect->SetSizeDelta({rect->SizeDelta().x, offset});
}

}  // namespace game
