// The weapon collection: ownership at the start of a level, the random unlock, equipping, the
// catalogue every fighter draws from, the shop preview and the authored catalogue.

#include "game/shop/WeaponController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "game/content/ShopIcons.h"
#include "game/content/templates/WeaponTemplates.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/shop/WeaponInformationConfig.h"
#include "tests/support/TestApp.h"

namespace {

using game::TypeWeaponEnum;
using Weights = std::vector<std::pair<TypeWeaponEnum, float>>;

// The first seven characters of the template name are cut off before the rest is appended to the
// resource path, so a name must be at least that long or substr throws. The reference points into
// the loaded resource, which lets a test compare addresses later.
const game::WeaponConfig& AuthoredConfig(TypeWeaponEnum type) {
  return engine::Resources::Load<game::WeaponConfig>("config/weapons/" + game::content::WeaponTemplateName(type).substr(7));
}

// Gives each test a new scene with one WeaponController and the unlock-all option off. Ownership
// and the equipped weapon live in the DataManager singleton, so tests set them up and read them
// back through Save() rather than through the controller.
class WeaponCollectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("weapons", [this](engine::Scene& scene) {
      controller = scene.CreateObject("WeaponController")->AddComponent<game::WeaponController>();
    });
    game::DataManager::Instance();
    app.Step();  // the save data starts from an empty profile
    SetUnlockAll(false);
  }

  // The manager receives a pointer to options, which is why it is a fixture member and not a
  // local. The unlock-all test calls this before Start, so the flag is already set when the
  // controller's Init runs.
  void SetUnlockAll(bool unlockAll) {
    options.UnlockAll = unlockAll;
    game::GameManager::Instance().Init(true, false, game::StateGameEnum::Menu, nullptr, 0, &options);
  }
  // A catalogue of these kinds and weights in this order, with the player owning `owned`.
  void Start(const Weights& weights, std::vector<TypeWeaponEnum> owned) {
    std::vector<game::WeaponInfo> infos;
    for (const auto& [type, chance] : weights) infos.emplace_back(&AuthoredConfig(type), "", "", chance);
    catalogue = game::WeaponInformationConfig(std::move(infos), 100);
    Save().UnlockWeapons = std::move(owned);
    // With nothing owned, the first catalogue kind becomes the equipped one, so weights must not
    // be empty then. The save data has to be complete before the controller's Init, because Init
    // adds the equipped weapon to the owned list.
    Save().CurrentTypeWeapon = Save().UnlockWeapons.empty() ? weights.front().first : Save().UnlockWeapons.front();
    controller->Init(&catalogue);
  }
  static game::PlayerData& Save() { return game::DataManager::Instance().PlayerData(); }
  // Counts entries instead of searching for one, so a duplicate shows: 0 is locked, 1 is owned, 2
  // would be listed twice.
  static int Owned(TypeWeaponEnum type) {
    const auto& owned = Save().UnlockWeapons;
    return static_cast<int>(std::count(owned.begin(), owned.end(), type));
  }

  test::TestApp app;
  game::RuntimeConsoleConfig options;
  game::WeaponInformationConfig catalogue;
  game::WeaponController* controller = nullptr;
};

// Writes the save data directly because Start would equip the first owned weapon, and this test
// needs an equipped one that is missing from the list. The second Init must find Pan already there
// and not append it again.
TEST_F(WeaponCollectionTest, InitMakesTheEquippedWeaponOwnedOnce) {
  Save().UnlockWeapons = {TypeWeaponEnum::Axe};
  Save().CurrentTypeWeapon = TypeWeaponEnum::Pan;
  catalogue = game::WeaponInformationConfig({{&AuthoredConfig(TypeWeaponEnum::Axe), "", "", 1},
                                             {&AuthoredConfig(TypeWeaponEnum::Pan), "", "", 1}},
                                            100);
  controller->Init(&catalogue);
  controller->Init(&catalogue);
  EXPECT_EQ(Save().UnlockWeapons, (std::vector{TypeWeaponEnum::Axe, TypeWeaponEnum::Pan}));
  EXPECT_TRUE(controller->IsAllWeaponOpen());
  EXPECT_TRUE(controller->GetLockWeapons().empty());
}

// Guitar has weight 0 and is still unlocked: weights matter to the random draw, not to unlock-all.
// With nothing left to draw, TestBuyWeapon must leave the equipped weapon alone.
TEST_F(WeaponCollectionTest, UnlockAllOwnsEveryWeaponAndTheDebugUnlockThenOnlyLogs) {
  SetUnlockAll(true);
  Start({{TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 1}, {TypeWeaponEnum::Guitar, 0}}, {TypeWeaponEnum::Axe});
  EXPECT_TRUE(controller->IsAllWeaponOpen());
  for (TypeWeaponEnum type : {TypeWeaponEnum::Axe, TypeWeaponEnum::Pan, TypeWeaponEnum::Guitar}) EXPECT_EQ(Owned(type), 1);

  engine::LogCapture log;
  controller->TestBuyWeapon();
  // The expected message is Russian for "all weapons are open".
  EXPECT_TRUE(log.Contains("Все оружие открыто"));
  EXPECT_EQ(Save().CurrentTypeWeapon, TypeWeaponEnum::Axe) << "nothing is equipped";
}

TEST_F(WeaponCollectionTest, TheRandomUnlockDrawsOnlyLockedWeaponsByWeight) {
  struct Case {
    const char* name;
    Weights weights;
    std::vector<TypeWeaponEnum> owned;
    // The exact set the draws must produce: a kind outside it must never come up, and a kind
    // inside it must come up at least once.
    std::set<TypeWeaponEnum> drawable;
  };
  const Case cases[] = {
      {"weight 0 loses to any weight, even placed first",
       {{TypeWeaponEnum::SimpleSword, 0}, {TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 0}, {TypeWeaponEnum::Guitar, 3}},
       {},
       {TypeWeaponEnum::Axe, TypeWeaponEnum::Guitar}},
      {"owned weapons are never drawn, whatever their weight",
       {{TypeWeaponEnum::Axe, 100}, {TypeWeaponEnum::Pan, 1}, {TypeWeaponEnum::Guitar, 1}},
       {TypeWeaponEnum::Axe},
       {TypeWeaponEnum::Pan, TypeWeaponEnum::Guitar}},
      {"the last locked weapon is drawn even at weight 0",
       {{TypeWeaponEnum::Axe, 5}, {TypeWeaponEnum::Pan, 0}, {TypeWeaponEnum::Guitar, 5}},
       {TypeWeaponEnum::Axe, TypeWeaponEnum::Guitar},
       {TypeWeaponEnum::Pan}},
      {"all locked at weight 0: any of them",
       {{TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 0}, {TypeWeaponEnum::Guitar, 0}},
       {TypeWeaponEnum::Axe},
       {TypeWeaponEnum::Pan, TypeWeaponEnum::Guitar}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.weights, c.owned);
    std::set<TypeWeaponEnum> drawn;
    // Fixed seeds make the outcome repeatable. Drawing does not unlock anything, so the 300 draws
    // see the same locked weapons. At weights 1 and 3 the rarer kind has a chance of 1/4 per draw,
    // so missing it 300 times is practically impossible.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
      engine::Random::Seed(seed);
      drawn.insert(controller->GenerateIdUnlockWeapon());
    }
    EXPECT_EQ(drawn, c.drawable);
  }
}

// Axe is owned, so its weight must leave the total: Guitar gets 3 / (1 + 3) = 0.75 and Pan 0.25.
// If Axe still counted, Guitar would come out near 3 / 5 = 0.6. Over 4000 draws the standard
// deviation is about 0.007, so the tolerance of 0.03 leaves more than four of them.
TEST_F(WeaponCollectionTest, TheRandomUnlockFollowsTheWeightRatio) {
  Start({{TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 1}, {TypeWeaponEnum::Guitar, 3}}, {TypeWeaponEnum::Axe});
  engine::Random::Seed(7);
  std::map<TypeWeaponEnum, int> draws;
  for (int i = 0; i < 4000; ++i) ++draws[controller->GenerateIdUnlockWeapon()];
  EXPECT_NEAR(draws[TypeWeaponEnum::Guitar] / 4000.0, 0.75, 0.03);
  EXPECT_NEAR(draws[TypeWeaponEnum::Pan] / 4000.0, 0.25, 0.03);
}

TEST_F(WeaponCollectionTest, UnlockingEquipsAtOnceAndAnOwnedWeaponIsNotListedTwice) {
  Start({{TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 1}, {TypeWeaponEnum::Guitar, 1}}, {TypeWeaponEnum::Axe});
  std::vector<TypeWeaponEnum> equipped;
  // Subscribed after Start, so the list holds the equips made by the test and nothing raised
  // during Init.
  controller->OnSetWeapon.Subscribe([&](TypeWeaponEnum type) { equipped.push_back(type); });

  controller->UnlockWeapon(TypeWeaponEnum::Pan);
  EXPECT_EQ(Save().CurrentTypeWeapon, TypeWeaponEnum::Pan);
  // Axe is owned already, so this call adds no list entry, yet it must still equip the weapon and
  // raise the event.
  controller->UnlockWeapon(TypeWeaponEnum::Axe);
  EXPECT_EQ(Save().CurrentTypeWeapon, TypeWeaponEnum::Axe);
  EXPECT_EQ(Owned(TypeWeaponEnum::Axe), 1);
  EXPECT_EQ(equipped, (std::vector{TypeWeaponEnum::Pan, TypeWeaponEnum::Axe})) << "the player re-arms each time";

  // Guitar is the one kind still locked, so the random draw has a single possible result and needs
  // no seed.
  controller->TestBuyWeapon();
  EXPECT_EQ(Save().CurrentTypeWeapon, TypeWeaponEnum::Guitar) << "the only locked one";
  EXPECT_TRUE(controller->IsAllWeaponOpen());
}

TEST_F(WeaponCollectionTest, RandomIsAnyCatalogueWeaponOwnedOrNotAndAMissingTypeIsAnError) {
  Start({{TypeWeaponEnum::Axe, 1}, {TypeWeaponEnum::Pan, 1}, {TypeWeaponEnum::Guitar, 1}}, {TypeWeaponEnum::Axe});
  std::set<TypeWeaponEnum> drawn;
  // Random is a request and not a kind of its own, so the config that comes back names a real
  // weapon. Axe alone is owned, so seeing Pan and Guitar proves that ownership is not asked. With
  // three equally likely kinds, 60 draws miss one with a chance of roughly one in ten billion.
  for (int i = 0; i < 60; ++i) drawn.insert(controller->GetWeaponConfig(TypeWeaponEnum::Random)->WeaponType());
  EXPECT_EQ(drawn, (std::set{TypeWeaponEnum::Axe, TypeWeaponEnum::Pan, TypeWeaponEnum::Guitar}));
  // Compares addresses: the controller hands out the config the catalogue points to, not a copy.
  EXPECT_EQ(controller->GetWeaponConfig(TypeWeaponEnum::Pan), &AuthoredConfig(TypeWeaponEnum::Pan));

  engine::LogCapture log;
  // A kind outside the catalogue gives null, so callers must check the result. UnlockWeapon logs
  // the same error and leaves the owned list unchanged, which makes two messages in total.
  EXPECT_EQ(controller->GetWeaponConfig(TypeWeaponEnum::Lightsaber), nullptr);
  controller->UnlockWeapon(TypeWeaponEnum::Lightsaber);
  EXPECT_EQ(Owned(TypeWeaponEnum::Lightsaber), 0);
  EXPECT_EQ(log.Count("no weapon of type 4"), 2);
}

TEST_F(WeaponCollectionTest, ThePreviewShowsOneModelAndItsCamera) {
  engine::Scene& scene = app.ActiveScene();
  engine::GameObject* camera = scene.CreateObject("PreviewCamera");
  engine::GameObject* axe = scene.CreateObject("Axe");
  engine::GameObject* pan = scene.CreateObject("Pan");
  controller->SetPreview(camera, {{TypeWeaponEnum::Axe, axe}, {TypeWeaponEnum::Pan, pan}});

  // Pan comes first and Axe second, so the second call has to switch the previous model off as
  // well as the new one on. Hiding must then switch off the camera along with both models.
  controller->ShowModel(TypeWeaponEnum::Pan);
  EXPECT_TRUE(camera->ActiveSelf());
  EXPECT_FALSE(axe->ActiveSelf());
  EXPECT_TRUE(pan->ActiveSelf());
  controller->ShowModel(TypeWeaponEnum::Axe);
  EXPECT_TRUE(axe->ActiveSelf());
  EXPECT_FALSE(pan->ActiveSelf());

  controller->HideShowModel();
  EXPECT_FALSE(camera->ActiveSelf());
  EXPECT_FALSE(axe->ActiveSelf());
  EXPECT_FALSE(pan->ActiveSelf());
}

TEST_F(WeaponCollectionTest, TheAuthoredCatalogueHoldsEveryWeaponOnceWithPaintedIcons) {
  game::content::RegisterShopIcons();
  const auto& authored = engine::Resources::Load<game::WeaponInformationConfig>(game::WeaponInformationConfig::AssetName);
  EXPECT_GT(authored.CostUnlock(), 0);
  std::set<TypeWeaponEnum> kinds;
  for (const game::WeaponInfo& info : authored.WeaponInfos()) {
    SCOPED_TRACE(info.WeaponSprite());
    // insert reports false for a kind that is already in the set, so a weapon listed twice fails
    // here.
    EXPECT_TRUE(kinds.insert(info.WeaponType()).second);
    EXPECT_GT(info.Chance(), 0) << "every weapon can be won";
    EXPECT_EQ(info.WeaponSprite(), game::content::WeaponIconName(info.WeaponType(), false));
    EXPECT_EQ(info.WeaponLockSprite(), game::content::WeaponIconName(info.WeaponType(), true));
    const engine::PixelImage owned = engine::SpriteLibrary::Paint(info.WeaponSprite(), 32);
    const engine::PixelImage locked = engine::SpriteLibrary::Paint(info.WeaponLockSprite(), 32);
    // Stops the test on an unpainted icon, since the pixel comparison below means something only
    // for two real images.
    ASSERT_FALSE(owned.Empty());
    ASSERT_FALSE(locked.Empty());
    EXPECT_NE(owned.rgba, locked.rgba);
  }
  // Adding a weapon kind to the catalogue means raising this count. Random must stay out, as it
  // stands for a draw among the entries.
  EXPECT_EQ(kinds.size(), 9u);
  EXPECT_FALSE(kinds.contains(TypeWeaponEnum::Random));
}

}  // namespace
