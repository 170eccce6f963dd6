#pragma once
// The two upgrades (movement speed, weapon length): the bonus of each, the price of its next
// step and its maximum, and the purchase. One per game session; it keeps nothing but its
// configuration: the levels live in the save data and are read afresh on every call.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/progression/TypeUpgradeEnum.h"

namespace game {

struct UpgradeConfig;
struct UpgradeInfo;

class UpgradeController final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The price a video step shows, and costs in coins, while the developer option DisableAds is on.
  static constexpr int32_t PriceWithoutAds = 100;

  // What an upgrade button shows for one attribute.
  struct Offer {
    int32_t level = 1;
    bool isMaxLevel = false;
    bool isVideo = false;  // the next step is one rewarded video
    int32_t price = 0;     // coins, when not a video step
  };

  // Localisation key of the toast when the player cannot pay.
  std::string keyNotMoney = "message_not_enough_money";

  void Init(const UpgradeConfig* upgradeConfig);

  // AddValue times the current level (level 1 already gives one AddValue).
  float GetValue(TypeUpgradeEnum type) const;
  // The next step's price in coins, or -1 for a video step; 0 at the maximum (nothing to buy).
  int32_t GetCostUpgrade(TypeUpgradeEnum type) const;
  bool IsMaxLevel(TypeUpgradeEnum type) const;
  Offer GetOffer(TypeUpgradeEnum type) const;

  // One purchase step. A coin step either buys at once (true) or shows the not-enough-money
  // toast and changes nothing (false). A video step asks for a rewarded video and returns true
  // at once; the level rises only when the video is finished. After a purchase successAction
  // runs, then UseNewParametersUpgrade. False at the maximum.
  bool LevelUpUpgrade(TypeUpgradeEnum type, Action successAction);
  // Gives the player its new bonus and counts one LevelUp for the daily quests.
  void UseNewParametersUpgrade(TypeUpgradeEnum type);

  // Raised by UseNewParametersUpgrade: the live player takes the attribute's new bonus.
  engine::Event<TypeUpgradeEnum> UpgradeApplied;
  // Raised at the end of Init; the menu lays out its upgrade buttons.
  static engine::Event<>& Initialized() {
    static engine::Event<> event;
    return event;
  }

 private:
  const UpgradeInfo* Info(TypeUpgradeEnum type) const;
  static int32_t Level(TypeUpgradeEnum type);
  void CompletePurchase(TypeUpgradeEnum type, const Action& successAction);

  const UpgradeConfig* _upgradeConfig = nullptr;
};

}  // namespace game
