/*
 * Prices and sells the next step of an upgrade. The level is read from DataManager on each call
 * and the authored steps come from the configuration given to Init; GetOffer joins the two, and
 * LevelUpUpgrade acts on that same offer. Coin and video steps meet in CompletePurchase, which
 * raises the saved level before it tells anyone.
 */
#include "game/progression/UpgradeController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/scene/Ref.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/UpgradeConfig.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/services/ads/RewardedVideoController.h"

namespace game {
namespace {

// Marks a video step in GetCostUpgrade's result; GetOffer turns it into isVideo or a coin price.
constexpr int32_t VideoPrice = -1;

bool AdsSwitchedOff() { return GameManager::Instance().RuntimeConfig().DisableAds; }

}  // namespace

void UpgradeController::Init(const UpgradeConfig* upgradeConfig) {
  _upgradeConfig = upgradeConfig;
  // A null configuration is kept: every upgrade then counts as maxed with a bonus of 0, and
  // Initialized is still raised.
  if (!upgradeConfig) engine::Log::Error("UpgradeController: no upgrade configuration; nothing can be bought");
  Initialized().Invoke();
}

const UpgradeInfo* UpgradeController::Info(TypeUpgradeEnum type) const {
  return _upgradeConfig ? _upgradeConfig->Find(type) : nullptr;
}

// Never below the starting level, so the price table is never read before its first step.
int32_t UpgradeController::Level(TypeUpgradeEnum type) { return std::max(1, DataManager::Instance().GetLevelUpgrade(type)); }

float UpgradeController::GetValue(TypeUpgradeEnum type) const {
  const UpgradeInfo* info = Info(type);
  return info ? info->AddValue * static_cast<float>(Level(type)) : 0.0f;
}

bool UpgradeController::IsMaxLevel(TypeUpgradeEnum type) const {
  const UpgradeInfo* info = Info(type);
  // With 3 steps, level 3 can still buy the last one and level 4 is the maximum.
  return !info || Level(type) > info->MaxLevel();
}

int32_t UpgradeController::GetCostUpgrade(TypeUpgradeEnum type) const {
  if (IsMaxLevel(type)) return 0;
  // IsMaxLevel has ruled out a null Info and a level past the last step, and Level is at least 1,
  // so the index is in range: level 1 reads entry 0.
  const CostUpgrade& step = Info(type)->CostUpgrade[Level(type) - 1];
  return step.IsAds ? VideoPrice : step.Cost;
}

UpgradeController::Offer UpgradeController::GetOffer(TypeUpgradeEnum type) const {
  Offer offer;
  offer.level = Level(type);
  offer.isMaxLevel = IsMaxLevel(type);
  if (offer.isMaxLevel) return offer;
  const int32_t cost = GetCostUpgrade(type);
  offer.isVideo = cost == VideoPrice && !AdsSwitchedOff();
  // With ads switched off a video step becomes a coin step at PriceWithoutAds, so LevelUpUpgrade
  // takes its coin branch.
  offer.price = cost == VideoPrice ? (offer.isVideo ? 0 : PriceWithoutAds) : cost;
  return offer;
}

bool UpgradeController::LevelUpUpgrade(TypeUpgradeEnum type, Action successAction) {
  const Offer offer = GetOffer(type);
  if (offer.isMaxLevel) return false;
  if (offer.isVideo) {
    RewardedVideoController* videos = RewardedVideoController::Instance();
    if (!videos) {
      engine::Log::Error("UpgradeController: no rewarded video controller; the video step is not offered");
      return true;
    }
    // The video can finish after this component is gone, so the callback goes through a Ref and
    // does nothing once that is empty.
    engine::Ref<UpgradeController> self(this);
    videos->ShowRewardedVideo([self, type, successAction] {
      if (UpgradeController* upgrades = self.Get()) upgrades->CompletePurchase(type, successAction);
    });
    return true;
  }
  if (!DataManager::Instance().SpendMoney(offer.price)) {
    engine::DeviceServices::Instance().ShowToast(DLocalizationManager::Instance().GetLocalText(keyNotMoney));
    return false;
  }
  CompletePurchase(type, successAction);
  return true;
}

void UpgradeController::CompletePurchase(TypeUpgradeEnum type, const Action& successAction) {
  DataManager::Instance().LevelUpUpgrade(type);
  if (successAction) successAction();
  UseNewParametersUpgrade(type);
}

void UpgradeController::UseNewParametersUpgrade(TypeUpgradeEnum type) {
  UpgradeApplied.Invoke(type);
  DailyQuestManager::ReportQuest(DailyQuestType::LevelUp, 1);
}

}  // namespace game
