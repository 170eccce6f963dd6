// What the built-in player buys and accepts between rounds.

#include "app/automation/AutoplayPolicy.h"

#include <gtest/gtest.h>

namespace {

using app::AutoplayPolicy;
using game::TypeUpgradeEnum;
using Offer = game::UpgradeController::Offer;

// The cases differ in price and kind of step; the level is only there to complete the offer.
Offer Coins(int32_t price) { return {.level = 2, .isMaxLevel = false, .isVideo = false, .price = price}; }
const Offer Video{.level = 3, .isMaxLevel = false, .isVideo = true, .price = 0};
const Offer AtMax{.level = 10, .isMaxLevel = true, .isVideo = false, .price = 0};

TEST(AutoplayPolicyTest, ASensiblePlayerTakesVideoStepsThenTheCheaperStepItCanPayForAndACasualOneNothing) {
  struct Case {
    const char* what;
    int64_t money;
    Offer speed, length;
    std::optional<TypeUpgradeEnum> bought;
  };
  // Worked rows: with 500 coins both 300 and 200 can be paid, so the 200 step wins; with 250 only
  // the 200 step can, whichever attribute it belongs to. The maxed-out row matters because AtMax
  // has price 0: a choice made by price alone would buy it.
  const Case cases[] = {
      {"nothing affordable", 99, Coins(100), Coins(150), std::nullopt},
      {"exactly the price", 100, Coins(100), Coins(150), TypeUpgradeEnum::Speed},
      {"the cheaper of two", 500, Coins(300), Coins(200), TypeUpgradeEnum::Length},
      {"equal prices: length", 500, Coins(200), Coins(200), TypeUpgradeEnum::Length},
      {"only one affordable", 250, Coins(200), Coins(400), TypeUpgradeEnum::Speed},
      {"a video step before a coin step", 1000, Coins(100), Video, TypeUpgradeEnum::Length},
      {"a video step needs no coins", 0, Video, Coins(400), TypeUpgradeEnum::Speed},
      {"maxed out", 100000, AtMax, AtMax, std::nullopt},
      {"no money", 0, Coins(100), Coins(100), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::UpgradeToBuy(AutoplayPolicy::Sensible, c.money, c.speed, c.length), c.bought) << c.what;
    // The same money and offers go to both policies, so the casual one must refuse even where the
    // sensible one buys.
    EXPECT_EQ(app::UpgradeToBuy(AutoplayPolicy::Casual, c.money, c.speed, c.length), std::nullopt) << c.what;
  }
  EXPECT_TRUE(app::TakesVideoOffers(AutoplayPolicy::Sensible));
  EXPECT_FALSE(app::TakesVideoOffers(AutoplayPolicy::Casual));
}

TEST(AutoplayPolicyTest, PoliciesAreNamedOnTheCommandLineByTheirNames) {
  // Name and parser are checked as a round trip. The list is written by hand, so a new policy is
  // covered only once it is added here.
  for (AutoplayPolicy policy : {AutoplayPolicy::Casual, AutoplayPolicy::Sensible}) {
    EXPECT_EQ(app::ParseAutoplayPolicy(app::AutoplayPolicyName(policy)), policy);
  }
  // An unknown name gives no value instead of falling back to a default, which lets the caller
  // report it.
  EXPECT_EQ(app::ParseAutoplayPolicy("Sensible"), std::nullopt) << "names are lower case";
  EXPECT_EQ(app::ParseAutoplayPolicy(""), std::nullopt);
}

}  // namespace
