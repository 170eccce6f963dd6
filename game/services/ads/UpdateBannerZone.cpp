#include "game/services/ads/UpdateBannerZone.h"

#include <sstream>

#include "engine/ui/Canvas.h"
#include "game/services/ads/AdsController.h"
#include "game/ui/GUIController.h"

namespace game {
namespace {

// The canvas the screens are laid out on, if the scene has a screen manager.
engine::Canvas* ScreensCanvas() {
  auto* gui = engine::FindObjectOfType<GUIController>(true);
  if (!gui) return nullptr;
  if (auto* canvas = gui->GetGameObject().GetComponentInParent<engine::Canvas>()) return canvas;
  return gui->GetGameObject().GetComponentInChildren<engine::Canvas>(true);
}

}  // namespace

void UpdateBannerZone::Start() {
  if (_adBannerHeight > 0) return;
  if (AdsController* ads = AdsController::Instance()) SetAdBannerHeight(ads->GetDefaultBannerSize());
}

void UpdateBannerZone::SetAdBannerHeight(float pixels) {
  const engine::Canvas* canvas = ScreensCanvas();
  _adBannerHeight = canvas ? pixels / canvas->ScaleFactor() : pixels;
  OnSetAdBannerHeight.Invoke(_adBannerHeight);
}

void UpdateBannerZone::AddSafeAreaZone(float size) {
  _sizeSafeArea = size;
  std::ostringstream line;
  line << "Safe area =" << size;
  engine::Log::Info(line.str());
  OnSetAdBannerHeight.Invoke(_adBannerHeight);
}

}  // namespace game
