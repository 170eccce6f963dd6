#pragma once
// Banners and interstitials. Registers itself as the one instance when created, destroys a
// later duplicate at once, and survives scene loads.

#include "engine/scene/Component.h"
#include "game/services/InterstitialType.h"

namespace game {

class AdsController final : public engine::Component {
 public:
  // The live instance, or none when the scene never had one.
  static AdsController* Instance() { return _instance; }

  bool IsStartShow() const { return _isStartShow; }
  void SetIsStartShow(bool isStartShow) { _isStartShow = isStartShow; }
  void Show(InterstitialType type);
  int ShownCount(InterstitialType type) const { return _shown[static_cast<int>(type)]; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline AdsController* _instance = nullptr;
  bool _isStartShow = false;
  int _shown[2] = {0, 0};
};

}  // namespace game
