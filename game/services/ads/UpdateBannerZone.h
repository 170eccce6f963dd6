#pragma once
// The height kept free for the bottom banner, in canvas units, and the safe-area inset; the
// banner-aware layout components (BannerOffset, BannerBack) follow it through
// OnSetAdBannerHeight. One instance for the run; it survives scene loads.

#include <functional>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"

namespace engine {
class Canvas;
}

namespace game {

class UpdateBannerZone final : public Singleton<UpdateBannerZone> {
 public:
  float AdBannerHeight() const { return _adBannerHeight; }
  // Pixels, turned into canvas units of the screen manager's canvas when there is one.
  void SetAdBannerHeight(float pixels);
  float SizeSafeArea() const { return _sizeSafeArea; }
  void AddSafeAreaZone(float size);

  // Raised with the new height, canvas units.
  engine::Event<float> OnSetAdBannerHeight;

  // Finds the canvas the screens are laid out on; the screen manager registers it.
  static void SetScreensCanvasSource(std::function<const engine::Canvas*()> source) { ScreensCanvas() = std::move(source); }

 protected:
  void Awake() override { engine::DontDestroyOnLoad(&GetGameObject()); }
  // Takes the default banner height when nothing reported one yet, whether or not ads run.
  void Start() override;

 private:
  static std::function<const engine::Canvas*()>& ScreensCanvas() {
    static std::function<const engine::Canvas*()> source;
    return source;
  }

  float _adBannerHeight = 0;
  float _sizeSafeArea = 0;
};

}  // namespace game
