/*
 * Runs the main menu by binding each button in Awake to an action that goes through Click, so the
 * click sound precedes whatever the action does. State that changes while the menu exists arrives
 * by notification: quest updates drive the alert marker, the wheel's timer drives its button and
 * label, and the ads listener removes the no-ads offer. Awake, OnShow and OnDestroy form the
 * subscription lifecycle, with the two controllers kept as Refs that are tested before use.
 */
#include "game/ui/screens/ScreenMenu.h"

#include <cstdio>

#include "game/core/GameManager.h"
#include "game/core/ILevelFlow.h"
#include "game/core/LevelServices.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/services/ads/AdsStaticData.h"
#include "game/shop/ShopManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/screens/ScreenDailyQuest.h"
#include "game/ui/screens/ScreenRoulette.h"
#include "game/ui/screens/ScreenSetting.h"
#include "game/ui/screens/ScreenShopSkin.h"
#include "game/ui/screens/ScreenShopWeapon.h"

namespace game {

namespace {

// Either source is enough: the saved flag or the runtime configuration switch.
bool AdsAreOff() { return DataManager::Instance().IsAdsDisabled() || GameManager::Instance().RuntimeConfig().DisableAds; }

}  // namespace

void ScreenMenu::SetButtons(const Buttons& buttons) {
  _playButton = buttons.play;
  _settingButton = buttons.setting;
  _shopWeaponButton = buttons.shopWeapon;
  _shopSkinButton = buttons.shopSkin;
  _questButton = buttons.quest;
  _rouletteButton = buttons.roulette;
  _buyNoAdsButton = buttons.buyNoAds;
  _restoreButton = buttons.restore;
}

void ScreenMenu::Awake() {
  AdsStaticData::AddIDisableAdsListener(this);
  if (engine::Button* restore = _restoreButton.Get()) restore->GetGameObject().SetActive(false);
  BindButton(_restoreButton.Get(), [this] { Click(&ScreenMenu::Restore); });
  BindButton(_rouletteButton.Get(), [this] { Click(&ScreenMenu::OpenRoulette); });
  BindButton(_settingButton.Get(), [this] { Click(&ScreenMenu::OpenSettings); });
  BindButton(_playButton.Get(), [this] { Click(&ScreenMenu::Play); });
  BindButton(_questButton.Get(), [this] { Click(&ScreenMenu::OpenQuests); });
  BindButton(_shopWeaponButton.Get(), [this] { Click(&ScreenMenu::OpenShopWeapon); });
  BindButton(_shopSkinButton.Get(), [this] { Click(&ScreenMenu::OpenShopSkin); });
  BindButton(_buyNoAdsButton.Get(), [this] { Click(&ScreenMenu::BuyNoAds); });
  // Covers ads that were already off when the menu was created; OnAdsDisabled covers the change
  // while it exists.
  if (engine::Button* noAds = _buyNoAdsButton.Get()) noAds->GetGameObject().SetActive(!AdsAreOff());
  SubscribeQuests();
}

// Keeps the manager in _quests because UpdateQuestAlert reads its lists and OnDestroy needs it to
// unsubscribe. Without a manager the marker is left as it is.
void ScreenMenu::SubscribeQuests() {
  _quests = LevelServices::Find<DailyQuestManager>();
  if (DailyQuestManager* quests = _quests.Get()) quests->QuestsUpdated.Subscribe(this, [this] { UpdateQuestAlert(); });
}

// Looks the wheel controller up again on each showing. With no controller, the wheel button and
// its label keep their current state.
void ScreenMenu::OnShow() {
  _roulette = LevelServices::Find<RouletteController>();
  RouletteController* roulette = _roulette.Get();
  if (!roulette) return;
  roulette->OnTimerAction.Subscribe(this,
                                    [this](std::chrono::seconds remaining, bool ready) { OnRouletteTimer(remaining, ready); });
  // Called after subscribing, so a timer report raised by this call would already reach the menu.
  roulette->GetTimer();
}

// Undoes the registrations made with this menu's pointer, which would otherwise outlive the object
// they point to.
void ScreenMenu::OnDestroy() {
  AdsStaticData::RemoveIDisableAdsListener(this);
  // The session's controllers may already be gone when the scene unloads.
  if (DailyQuestManager* quests = _quests.Get()) quests->QuestsUpdated.Unsubscribe(this);
  if (RouletteController* roulette = _roulette.Get()) roulette->OnTimerAction.Unsubscribe(this);
}

void ScreenMenu::InitUpgrade() {
  if (UpgradeButton* speed = _speedUpgradeButton.Get()) speed->Init(TypeUpgradeEnum::Speed);
  if (UpgradeButton* length = _lengthUpgradeButton.Get()) length->Init(TypeUpgradeEnum::Length);
}

void ScreenMenu::OnAdsDisabled() {
  if (engine::Button* noAds = _buyNoAdsButton.Get()) noAds->GetGameObject().SetActive(false);
}

// Compares only the sizes of the two lists: 3 complete quests with 1 rewarded turn the marker on,
// 3 with 3 turn it off. Needs both the marker object and the manager, otherwise it does nothing.
void ScreenMenu::UpdateQuestAlert() {
  engine::GameObject* alert = _dailyQuestAlert.Get();
  DailyQuestManager* quests = _quests.Get();
  if (!alert || !quests) return;
  alert->SetActive(quests->GetRewardedQuests().size() < quests->GetCompleteQuests().size());
}

std::string ScreenMenu::FormatRouletteTime(std::chrono::seconds remaining) {
  // A negative remainder counts as zero and prints "00:00". Minutes are total / 60 with no hour
  // part, so 3725 seconds print as "62:05".
  const long long total = remaining.count() < 0 ? 0 : static_cast<long long>(remaining.count());
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
  return text;
}

// The button follows the ready flag even when there is no label to write. While not ready, 125
// seconds show as "02:05".
void ScreenMenu::OnRouletteTimer(std::chrono::seconds remaining, bool ready) {
  if (engine::Button* wheel = _rouletteButton.Get()) wheel->SetInteractable(ready);
  engine::Text* label = _rouletteText.Get();
  if (!label) return;
  label->SetText(ready ? DLocalizationManager::Instance().GetLocalText(_keyRoulette) : FormatRouletteTime(remaining));
}

// Takes a member function pointer so that all the buttons share one sound path. The sound comes
// first because an action may hide this screen.
void ScreenMenu::Click(void (ScreenMenu::*action)()) {
  PlayUiSound(_buttonClickAudioClip);
  (this->*action)();
}

// The menu hides even when no level flow is registered.
void ScreenMenu::Play() {
  if (ILevelFlow* flow = LevelServices::Find<ILevelFlow>()) flow->Play();
  GUIController::Instance().HideScreen(this);
}

void ScreenMenu::OpenQuests() { GUIController::Instance().ShowScreen<ScreenDailyQuest>(false); }

void ScreenMenu::OpenSettings() { GUIController::Instance().ShowScreen<ScreenSetting>(false); }

void ScreenMenu::OpenRoulette() { GUIController::Instance().ShowScreen<ScreenRoulette>(false); }

void ScreenMenu::OpenShopWeapon() { GUIController::Instance().ShowScreen<ScreenShopWeapon>(false); }

void ScreenMenu::OpenShopSkin() { GUIController::Instance().ShowScreen<ScreenShopSkin>(false); }

void ScreenMenu::BuyNoAds() {
  ShopManager& shop = ShopManager::Instance();
  // The product id comes from the shop's own list; if the list has no such product, the click ends
  // here with no purchase started.
  const PurchaseInfo* noAds = shop.FindProduct(GameProductEnum::NoAds);
  if (!noAds) return;
  // The offer goes through OnAdsDisabled once the purchase is granted.
  shop.BuyProductID(noAds->productId, [](bool, const PurchaseInfo*) {});
}

void ScreenMenu::Restore() { ShopManager::Instance().RestorePurchases(); }

}  // namespace game
