/*
 * Asks the ads controller for an interstitial of one of two types, or writes a fixed result line
 * to the log. No handler keeps state, and without an ads controller the two show handlers do
 * nothing.
 */
#include "game/services/ads/TestAdsController.h"

#include "engine/core/Log.h"
#include "game/services/ads/AdsController.h"

namespace game {

void TestAdsController::ShowAds() {
  if (AdsController* ads = AdsController::Instance()) ads->Show(InterstitialType::Interstitial);
}

void TestAdsController::ShowAdsStart() {
  if (AdsController* ads = AdsController::Instance()) ads->Show(InterstitialType::InterstitialStart);
}

void TestAdsController::OnAnyResult() { engine::Log::Info("RESULT: ANY"); }
void TestAdsController::OnSuccess() { engine::Log::Info("RESULT: SUCCESS"); }
void TestAdsController::OnFailed() { engine::Log::Info("RESULT: FAILED"); }
void TestAdsController::OnSkip() { engine::Log::Info("RESULT: SKIP"); }

}  // namespace game
