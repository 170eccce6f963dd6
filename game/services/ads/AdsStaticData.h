#pragma once
// Whether ads are off (the developer option DisableAds, or the bought no-ads product in the
// save data) and who is told when they go off. Listeners are not owned: each removes itself
// before it is destroyed.

#include <functional>
#include <vector>

#include "game/services/ads/IDisableAdsListener.h"

namespace game {

class AdsStaticData {
 public:
  static bool AdsDisabled();
  // Where the bought no-ads product is read: the save data registers it when it wakes.
  static void SetNoAdsBoughtSource(std::function<bool()> source) { NoAdsBought() = std::move(source); }
  // Ignores a listener that is already registered.
  static void AddIDisableAdsListener(IDisableAdsListener* listener);
  static void RemoveIDisableAdsListener(IDisableAdsListener* listener);
  // Tells every listener, in registration order; the save data calls it once it has set its flag.
  static void DisableAds();

 private:
  static std::vector<IDisableAdsListener*>& Listeners();
  static std::function<bool()>& NoAdsBought() {
    static std::function<bool()> source;
    return source;
  }
};

}  // namespace game
