#pragma once
// Starts the menu of the game scene: the fake loading bar, the level built behind it, then
// the menu.

#include "engine/scene/Component.h"
#include "game/core/IMenu.h"
#include "game/progression/save/PrefsKeys.h"

namespace game {

class MainMenuGame final : public engine::Component, public IMenu {
 public:
  static constexpr const char* FirstMenuKey = PrefsKeys::IsFirstMenu;

  void SetFakeLoading(float fakeTimeValue, float startSliderValue) {
    _fakeTimeValue = fakeTimeValue;
    _startSliderValue = startSliderValue;
  }
  void StartMenu() override;

 private:
  static void OnLoadingDone();
  static void ShowStartAd();

  float _fakeTimeValue = 1.5f;     // seconds the fake loading bar takes to fill
  float _startSliderValue = 0.4f;  // where it starts: where the real scene load stopped
};

}  // namespace game
