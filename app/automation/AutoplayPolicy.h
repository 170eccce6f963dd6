#pragma once
// How the built-in player spends between rounds. A casual player never buys and turns every
// video offer down; a sensible one buys an upgrade step whenever its coins pay for one and
// takes the extra life and the multiplied reward (the videos are placeholders here).

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/progression/TypeUpgradeEnum.h"
#include "game/progression/UpgradeController.h"

namespace app {

enum class AutoplayPolicy { Casual, Sensible };

std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name);
const char* AutoplayPolicyName(AutoplayPolicy policy);

// The upgrade to buy now with `money`, if any: a step priced as a video first (it costs nothing
// but the video), else of the coin steps it can pay for the cheaper; the weapon's length when
// both are alike (reach decides more fights than pace).
std::optional<game::TypeUpgradeEnum> UpgradeToBuy(AutoplayPolicy policy, int64_t money,
                                                  const game::UpgradeController::Offer& speed,
                                                  const game::UpgradeController::Offer& length);

// Whether the player watches a rewarded video when the game offers one.
inline bool TakesVideoOffers(AutoplayPolicy policy) { return policy == AutoplayPolicy::Sensible; }

}  // namespace app
