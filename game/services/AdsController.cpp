/*
 * Counts the interstitials asked for, one slot per type, and logs each request; Awake claims the
 * instance pointer, and OnDestroy clears it only for the object that holds it.
 */
#include "game/services/AdsController.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace game {

void AdsController::Awake() {
  if (_instance && _instance != this) {
    engine::Destroy(&GetGameObject());
    return;
  }
  _instance = this;
  engine::DontDestroyOnLoad(&GetGameObject());
}

void AdsController::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void AdsController::Show(InterstitialType type) {
  ++_shown[static_cast<int>(type)];
  engine::Log::Info(type == InterstitialType::InterstitialStart ? "Ads: start interstitial" : "Ads: interstitial");
}

}  // namespace game
