/*
 * Works out whether ads are off afresh on each call and passes the switch-off on to a list of raw
 * listener pointers. Nothing is cached, so DisableAds changes no answer by itself: AdsDisabled
 * turns true only through the option or the registered source.
 */
#include "game/services/ads/AdsStaticData.h"

#include <algorithm>

#include "game/core/GameManager.h"

namespace game {

std::vector<IDisableAdsListener*>& AdsStaticData::Listeners() {
  static std::vector<IDisableAdsListener*> listeners;
  return listeners;
}

bool AdsStaticData::AdsDisabled() {
  // Until a source is registered, the product counts as not bought.
  return GameManager::Instance().RuntimeConfig().DisableAds || (NoAdsBought() && NoAdsBought()());
}

void AdsStaticData::AddIDisableAdsListener(IDisableAdsListener* listener) {
  auto& listeners = Listeners();
  if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
    listeners.push_back(listener);
  }
}

void AdsStaticData::RemoveIDisableAdsListener(IDisableAdsListener* listener) { std::erase(Listeners(), listener); }

void AdsStaticData::DisableAds() {
  // A copy: a listener may leave the list while it is told.
  const std::vector<IDisableAdsListener*> listeners = Listeners();
  for (IDisableAdsListener* listener : listeners) {
    // Checked against the live list, because an earlier listener may have removed this one.
    if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end()) listener->OnAdsDisabled();
  }
}

}  // namespace game
