/*
 * Leads from the loaded scene to the menu, with or without a loading screen. Both ways start the
 * game in the Menu state and then run OnLoadingDone, which shows the screens, starts the camera
 * animation and ends with the advertisement choice.
 */
#include "game/session/MainMenuGame.h"

#include "engine/platform/KeyValueStore.h"
#include "game/combat/camera/CameraController.h"
#include "game/core/GameManager.h"
#include "game/services/ads/AdsController.h"
#include "game/session/SwordsGame.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenFakeLoading.h"
#include "game/ui/screens/ScreenMenu.h"
#include "game/ui/screens/ScreenTop.h"

namespace game {

void MainMenuGame::StartMenu() {
  auto& gui = GUIController::Instance();
  ScreenFakeLoading* loading = gui.FoundScreen<ScreenFakeLoading>();
  if (!loading) {
    // No loading bar in this scene: build the level and show the menu at once.
    GameManager::Instance().StartGame(StateGameEnum::Menu);
    OnLoadingDone();
    return;
  }
  // Neither callback captures this component, so they do not depend on it still existing when the
  // loading screen calls them.
  loading->Init(
      _fakeTimeValue, _startSliderValue, [] { GameManager::Instance().StartGame(StateGameEnum::Menu); }, [] { OnLoadingDone(); });
  gui.ShowScreen(loading, false);
}

void MainMenuGame::OnLoadingDone() {
  auto& gui = GUIController::Instance();
  gui.ShowScreen<ScreenMenu>(false);
  gui.ShowScreen<ScreenTop>(false);
  if (SwordsGame* session = SwordsGame::Find()) {
    if (CameraController* camera = session->CameraController()) {
      if (CameraFollow* follow = camera->CameraFallow()) follow->StartAnim();
    }
  }
  ShowStartAd();
}

// The very first menu shows no advertisement and only stores the key and sets the flag. After
// that, a flag already set gives Interstitial; a flag still clear is set and gives
// InterstitialStart.
void MainMenuGame::ShowStartAd() {
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  if (!engine::Prefs::HasKey(FirstMenuKey)) {
    engine::Prefs::SetInt(FirstMenuKey, 1);
    ads->SetIsStartShow(true);
  } else if (ads->IsStartShow()) {
    ads->Show(InterstitialType::Interstitial);
  } else {
    ads->SetIsStartShow(true);
    ads->Show(InterstitialType::InterstitialStart);
  }
}

}  // namespace game
