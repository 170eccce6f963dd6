/*
 * Stores the banner height and the safe-area inset, and raises one event after either is set, so
 * listeners have a single signal to follow.
 */
#include "game/services/ads/UpdateBannerZone.h"

#include <sstream>

#include "engine/ui/Canvas.h"
#include "game/services/ads/AdsController.h"

namespace game {
void UpdateBannerZone::Start() {
  if (_adBannerHeight > 0) return;
  if (AdsController* ads = AdsController::Instance()) SetAdBannerHeight(ads->GetDefaultBannerSize());
}

void UpdateBannerZone::SetAdBannerHeight(float pixels) {
  const engine::Canvas* canvas = ScreensCanvas() ? ScreensCanvas()() : nullptr;
  // With 100 pixels and a scale factor of 2 the height is 50 units.
  _adBannerHeight = canvas ? pixels / canvas->ScaleFactor() : pixels;
  OnSetAdBannerHeight.Invoke(_adBannerHeight);
}

void UpdateBannerZone::AddSafeAreaZone(float size) {
  _sizeSafeArea = size;
  std::ostringstream line;
  line << "Safe area =" << size;
  engine::Log::Info(line.str());
  // The event carries the banner height, not the inset; that is read from SizeSafeArea.
  OnSetAdBannerHeight.Invoke(_adBannerHeight);
}

}  // namespace game
