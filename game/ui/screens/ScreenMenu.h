#pragma once
// The main menu: play, settings, the two shops, daily quests with a marker for unclaimed
// rewards, the prize wheel with its countdown, no-ads and restore, and the two upgrade offers.

#include <chrono>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/services/ads/IDisableAdsListener.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/UpgradeButton.h"

namespace game {

class DailyQuestManager;
class RouletteController;

class ScreenMenu final : public GUIScreen, public IDisableAdsListener {
 public:
  struct Buttons {
    engine::Button* play = nullptr;
    engine::Button* setting = nullptr;
    engine::Button* shopWeapon = nullptr;
    engine::Button* shopSkin = nullptr;
    engine::Button* quest = nullptr;
    engine::Button* roulette = nullptr;
    engine::Button* buyNoAds = nullptr;
    engine::Button* restore = nullptr;
  };
  void SetButtons(const Buttons& buttons);
  void SetDailyQuestAlert(engine::GameObject* alert) { _dailyQuestAlert = alert; }
  void SetUpgradeButtons(UpgradeButton* speed, UpgradeButton* length) {
    _speedUpgradeButton = speed;
    _lengthUpgradeButton = length;
  }
  // The wheel button's label and the dictionary key it shows once the wheel is ready.
  void SetRouletteText(engine::Text* text, std::string keyRoulette) {
    _rouletteText = text;
    _keyRoulette = std::move(keyRoulette);
  }
  void SetButtonClickAudioClip(const engine::AudioClip* clip) { _buttonClickAudioClip = clip; }

  // Binds the speed and length offers to their upgrades; the upgrade controller calls it.
  void InitUpgrade();
  // Ads went off for good: the no-ads offer goes.
  void OnAdsDisabled() override;
  // The wheel's countdown: the time left as minutes and seconds (minutes are not capped at 59),
  // or the ready text with the button enabled.
  void OnRouletteTimer(std::chrono::seconds remaining, bool ready);
  // "mm:ss" of a remaining time, whole seconds.
  static std::string FormatRouletteTime(std::chrono::seconds remaining);

 protected:
  void Awake() override;
  void Start() override { UpdateQuestAlert(); }
  void OnShow() override;
  void OnDestroy() override;

 private:
  void Play();
  void Click(void (ScreenMenu::*action)());
  void OpenQuests();
  void OpenSettings();
  void OpenRoulette();
  void OpenShopWeapon();
  void OpenShopSkin();
  void BuyNoAds();
  void Restore();
  void UpdateQuestAlert();
  void SubscribeQuests();

  engine::Ref<engine::Button> _settingButton;
  engine::Ref<engine::Button> _shopWeaponButton;
  engine::Ref<engine::Button> _shopSkinButton;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _questButton;
  engine::Ref<engine::Button> _buyNoAdsButton;
  engine::Ref<engine::Button> _restoreButton;
  engine::Ref<engine::Button> _rouletteButton;
  engine::Ref<engine::GameObject> _dailyQuestAlert;
  engine::Ref<UpgradeButton> _speedUpgradeButton;
  engine::Ref<UpgradeButton> _lengthUpgradeButton;
  engine::Ref<engine::Text> _rouletteText;
  engine::Ref<DailyQuestManager> _quests;
  engine::Ref<RouletteController> _roulette;
  std::string _keyRoulette = "roulette_ready";
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
};

}  // namespace game
