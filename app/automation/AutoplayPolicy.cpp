/*
 * Maps the policy's name to the enum and back, and picks the next upgrade from the two offers and
 * the coins at hand. It keeps no state and buys nothing itself.
 */
#include "app/automation/AutoplayPolicy.h"

namespace app {

std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name) {
  if (name == "casual") return AutoplayPolicy::Casual;
  if (name == "sensible") return AutoplayPolicy::Sensible;
  return std::nullopt;
}

const char* AutoplayPolicyName(AutoplayPolicy policy) { return policy == AutoplayPolicy::Casual ? "casual" : "sensible"; }

std::optional<game::TypeUpgradeEnum> UpgradeToBuy(AutoplayPolicy policy, int64_t money,
                                                  const game::UpgradeController::Offer& speed,
                                                  const game::UpgradeController::Offer& length) {
  if (policy != AutoplayPolicy::Sensible) return std::nullopt;
  const auto byVideo = [](const game::UpgradeController::Offer& offer) { return !offer.isMaxLevel && offer.isVideo; };
  if (byVideo(length)) return game::TypeUpgradeEnum::Length;
  if (byVideo(speed)) return game::TypeUpgradeEnum::Speed;
  // An offer priced at 0 or less is passed over, not taken as free.
  const auto affordable = [money](const game::UpgradeController::Offer& offer) {
    return !offer.isMaxLevel && !offer.isVideo && offer.price > 0 && offer.price <= money;
  };
  const bool speedFits = affordable(speed), lengthFits = affordable(length);
  // With 100 coins, 80 for each gives length; length at 90 and speed at 80 gives speed; length at
  // 90 and speed at 120 gives length.
  if (lengthFits && (!speedFits || length.price <= speed.price)) return game::TypeUpgradeEnum::Length;
  if (speedFits) return game::TypeUpgradeEnum::Speed;
  return std::nullopt;
}

}  // namespace app
