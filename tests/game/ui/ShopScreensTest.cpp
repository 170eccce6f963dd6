// The weapon and skin shops of the game scene, opened from the menu and pressed as a player
// would: equipping owned items, the random unlock for coins or a video, its highlight and reveal.
// Both shops run every case; they must behave the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/StockClips.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/ShopIcons.h"
#include "game/content/templates/ArenaTemplates.h"
#include "game/content/templates/CombatTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/content/templates/WeaponTemplates.h"
#include "game/progression/DataManager.h"
#include "game/session/SwordsGame.h"
#include "game/shop/SkinsConfig.h"
#include "game/shop/SkinsController.h"
#include "game/shop/WeaponController.h"
#include "game/shop/WeaponInformationConfig.h"
#include "game/ui/screens/ScreenShopSkin.h"
#include "game/ui/screens/ScreenShopWeapon.h"
#include "game/ui/widgets/CustomToast.h"
#include "game/ui/widgets/ToastMessage.h"
#include "tests/game/ui/GameSceneScreens.h"

namespace {

using test::GameSceneScreensTest;

// The placeholder video's button for a video watched to the end.
constexpr const char* FinishVideo = "CloseButton";

struct PlayedSound {
  int id;
  std::string clip;
  bool loop;
};

// The journal writes here and the fixture reads. The stops hold the ids that were given to Play,
// so a stop can be matched with its start.
struct SoundLog {
  std::vector<PlayedSound> plays;
  std::vector<int> stops;
};

// Every sound the manager starts and stops. The log is shared: the engine, and with it the
// backend, outlives the test's own members.
class SoundJournal final : public engine::AudioBackend {
 public:
  explicit SoundJournal(std::shared_ptr<SoundLog> log) : _log(std::move(log)) {}
  void Play(int id, const engine::AudioClip& clip, bool loop, float, float) override {
    _log->plays.push_back({id, clip.name, loop});
  }
  void Stop(int id, float) override { _log->stops.push_back(id); }
  // Pauses and volume changes are dropped, since no test here asks about them.
  void SetPaused(int, bool) override {}
  void SetVolume(int, float) override {}

 private:
  std::shared_ptr<SoundLog> _log;
};

// What tells the two shops apart, seen from a test.
struct ShopKind {
  // Items are plain ints in these functions, so one test body serves both enums. The functions are
  // pointers, filled with lambdas that capture nothing.
  const char* name;
  const char* menuButton;
  const char* previewStage;
  const char* fireworksStage;
  game::ScreenShop* (*find)(game::GUIController&);
  std::vector<int> (*catalogue)();
  // Replaces the whole owned list and the worn item at once. It does not check that the worn item
  // is among the owned ones, so the caller must see to that.
  void (*own)(const std::vector<int>& types, int current);
  std::vector<int> (*owned)();
  int (*current)();
  std::string (*templateName)(int type);
};
void PrintTo(const ShopKind& kind, std::ostream* os) { *os << kind.name; }

// Turns a list of either shop's enum into ints and keeps the order; Types goes the other way.
template <class Type>
std::vector<int> Numbers(const std::vector<Type>& types) {
  std::vector<int> numbers;
  for (Type type : types) numbers.push_back(static_cast<int>(type));
  return numbers;
}

template <class Type>
std::vector<Type> Types(const std::vector<int>& numbers) {
  std::vector<Type> types;
  for (int number : numbers) types.push_back(static_cast<Type>(number));
  return types;
}

// Returns a reference, so the own functions below change the live player data directly, without
// going through the shop.
game::PlayerData& Player() { return game::DataManager::Instance().PlayerData(); }

// The lambdas are stored here and run later, inside a test, when the game objects they ask for
// exist. Nothing of the game is touched while this constant is being built.
const ShopKind WeaponShop{
    "weapons",
    "ButtonShopWeapon",
    "WeaponPreview",
    "WeaponShopFireworks",
    [](game::GUIController& gui) -> game::ScreenShop* { return gui.FoundScreen<game::ScreenShopWeapon>(); },
    [] {
      // The ids keep the order of the config, which is also the order of the shop's slots.
      std::vector<int> ids;
      for (const auto& info : game::SwordsGame::Instance().WeaponController()->WeaponConfig()->WeaponInfos()) {
        ids.push_back(static_cast<int>(info.WeaponType()));
      }
      return ids;
    },
    [](const std::vector<int>& types, int current) {
      Player().UnlockWeapons = Types<game::TypeWeaponEnum>(types);
      Player().CurrentTypeWeapon = static_cast<game::TypeWeaponEnum>(current);
    },
    [] { return Numbers(Player().UnlockWeapons); },
    [] { return static_cast<int>(Player().CurrentTypeWeapon); },
    [](int type) { return game::content::WeaponTemplateName(static_cast<game::TypeWeaponEnum>(type)); },
};

// The same set of answers for skins; a field added to ShopKind needs its value here in the same
// position as in WeaponShop.
const ShopKind SkinShop{
    "skins",
    "ButtonShopSkin",
    "SkinPreview",
    "SkinShopFireworks",
    [](game::GUIController& gui) -> game::ScreenShop* { return gui.FoundScreen<game::ScreenShopSkin>(); },
    [] {
      std::vector<int> ids;
      for (const auto& info : game::SwordsGame::Instance().SkinsController()->SkinConfig()->SkinsInfo()) {
        ids.push_back(static_cast<int>(info.TypeSkin()));
      }
      return ids;
    },
    [](const std::vector<int>& types, int current) {
      Player().UnlockSkins = Types<game::TypeSkinEnum>(types);
      Player().CurrentTypeSkin = static_cast<game::TypeSkinEnum>(current);
    },
    [] { return Numbers(Player().UnlockSkins); },
    [] { return static_cast<int>(Player().CurrentTypeSkin); },
    [](int type) { return game::content::SkinTemplateName(static_cast<game::TypeSkinEnum>(type)); },
};

class ShopScreenTest : public GameSceneScreensTest, public ::testing::WithParamInterface<ShopKind> {
 protected:
  void SetUp() override {
    // The whole level as the game registers it at start-up (the shops' sounds, icons and preview
    // models among it), so the fighter stands on its island whatever earlier tests registered.
    if (!engine::AudioClips::Find(engine::clips::Music)) engine::StockClips::RegisterAll();
    game::content::RegisterCombatTemplates();
    game::content::RegisterArenaTemplates();
    game::content::RegisterShopIcons();
    GameSceneScreensTest::SetUp();
    // Installed after the base set-up, so sounds started while the scene loads are not in the
    // journal.
    engine::SoundManager::Instance().SetBackend(std::make_unique<SoundJournal>(sounds));
    kind = GetParam();
    shop = kind.find(*gui);
    ASSERT_NE(shop, nullptr);
    ids = kind.catalogue();
    // The tests name slots from 0 to 8 by number, so a catalogue of another size has to stop them
    // here.
    ASSERT_EQ(ids.size(), 9u) << "one slot per catalogue entry";
  }

  // Owns every catalogue item but those of the given slots, and wears the first owned one.
  void LockOnly(const std::vector<size_t>& lockedSlots) {
    // LockOnly({3, 7}) owns the other seven and wears slot 0; LockOnly({0, 1, 2}) wears slot 3.
    std::vector<int> owned;
    for (size_t i = 0; i < ids.size(); ++i) {
      if (std::find(lockedSlots.begin(), lockedSlots.end(), i) == lockedSlots.end()) owned.push_back(ids[i]);
    }
    // At least one slot must stay unlocked, since front has no meaning on an empty list.
    kind.own(owned, owned.front());
  }
  // Opens the shop through the menu button. A failed ASSERT leaves this helper but not the calling
  // test, which carries on with the failure recorded.
  void Open() {
    ASSERT_TRUE(Press(kind.menuButton));
    app.RunFor(0.4f);
    ASSERT_TRUE(shop->IsShowed());
  }
  void Close() {
    ASSERT_TRUE(Press("ButtonShopClose"));
    app.RunFor(0.4f);
  }
  void BuyForCoins() {
    // Gives exactly the price, so the balance after a purchase must be 0.
    game::DataManager::Instance().SetMoney(shop->CostUnlock());
    // Drops what opening the shop played, so that the counts begin with the purchase. The list of
    // stops is left as it is.
    plays.clear();
    ASSERT_TRUE(Press("ButtonBuy"));
  }

  // Collects every selected slot instead of stopping at the first, so comparing with a list of one
  // also proves that no second slot is highlighted.
  std::vector<size_t> Highlighted() const {
    std::vector<size_t> slots;
    for (size_t i = 0; i < shop->ShopItems().size(); ++i) {
      if (shop->ShopItems()[i]->IsSelected()) slots.push_back(i);
    }
    return slots;
  }
  // An id that is not in the catalogue gives 9, one past the last slot, which must not be passed
  // on to Icon.
  size_t SlotOf(int id) const { return static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin()); }
  std::string Icon(size_t slot) const { return shop->ShopItems()[slot]->IconSprite(); }
  // The preview model on show, by its template's name.
  std::string Preview() const {
    // The models hang two levels below the stage, under a table object, and the active one is the
    // model on show. The stage is looked up even when it is inactive.
    engine::GameObject* stage = engine::FindGameObject(kind.previewStage, true);
    for (engine::Transform* table : stage->GetTransform().Children()) {
      for (engine::Transform* model : table->Children()) {
        if (model->GetGameObject().ActiveSelf()) return model->GetGameObject().Name();
      }
    }
    // No expected name can equal this, because PreviewOf ends in (Clone), so a missing model fails
    // the comparison with a readable message.
    return "<none>";
  }
  // A model made from a template carries the template's name with (Clone) added.
  std::string PreviewOf(int id) const { return kind.templateName(id) + "(Clone)"; }
  // Both the view and this shop's own stage have to be active, so fireworks on the other shop's
  // stage do not count.
  bool FireworksShown() const {
    return engine::FindGameObject("FireworksView") != nullptr && engine::FindGameObject(kind.fireworksStage) != nullptr;
  }
  // Both buttons must be in the expected state: asking for false fails if just one of them is
  // disabled, which negating a call with true would miss.
  bool BuyButtonsInteractable(bool expected) {
    return Ui().FindButton("ButtonBuy")->Interactable() == expected &&
           Ui().FindButton("ButtonBuyVideo")->Interactable() == expected;
  }
  // The loop flag must match too, so a looping clip such as the wheel sound is counted only when
  // true is passed.
  int Played(const char* clip, bool loop = false) const {
    return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                          [&](const PlayedSound& play) { return play.clip == clip && play.loop == loop; }));
  }

  ShopKind kind;
  game::ScreenShop* shop = nullptr;
  std::vector<int> ids;
  // Must stay above plays and stops: members are initialized in the order of declaration, and
  // those two references bind to the object made here.
  std::shared_ptr<SoundLog> sounds = std::make_shared<SoundLog>();
  std::vector<PlayedSound>& plays = sounds->plays;
  std::vector<int>& stops = sounds->stops;
};

// The kind's name ends the test name in place of an index. GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(BothShops, ShopScreenTest, ::testing::Values(WeaponShop, SkinShop),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ShopScreenTest, OpensOnTheCatalogueWithTheEquippedItemHighlightedAndPreviewed) {
  LockOnly({1, 2, 3, 4, 5, 6, 7});
  // Leaves slots 0 and 8 owned and wears the last, so a screen that simply highlighted the first
  // owned item would fail.
  kind.own({ids[0], ids[8]}, ids[8]);
  Open();
  EXPECT_EQ(Highlighted(), std::vector<size_t>{8});
  EXPECT_EQ(Preview(), PreviewOf(ids[8]));
  EXPECT_EQ(Ui().FindButton("ButtonBuy")->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
            std::to_string(shop->CostUnlock()));
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shop->ShopItems()[i]->Id(), ids[i]) << "the catalogue order fixes the slots";
    // Slots 1 to 7 must show the locked icon, and the two owned ones must not.
    EXPECT_EQ(Icon(i).ends_with("_locked"), i != 0 && i != 8);
  }
  EXPECT_TRUE(BuyButtonsInteractable(true));
  EXPECT_FALSE(FireworksShown());
}

TEST_P(ShopScreenTest, ATapOnAnOwnedSlotEquipsItAndATapOnALockedSlotOnlyClicks) {
  LockOnly({4, 5, 6});
  Open();
  // Cleared once the shop is open, so the click on the menu button is not counted with the two
  // taps.
  plays.clear();
  ASSERT_TRUE(PressOn(*shop->ShopItems()[2]));
  EXPECT_EQ(kind.current(), ids[2]);
  EXPECT_EQ(Highlighted(), std::vector<size_t>{2});
  EXPECT_EQ(Preview(), PreviewOf(ids[2]));

  const std::vector<int> owned = kind.owned();
  ASSERT_TRUE(PressOn(*shop->ShopItems()[5]));
  // Gives a change caused by the locked slot a frame to appear before the state is compared.
  app.Step();
  EXPECT_EQ(kind.current(), ids[2]);
  EXPECT_EQ(kind.owned(), owned);
  EXPECT_EQ(Highlighted(), std::vector<size_t>{2});
  EXPECT_EQ(Preview(), PreviewOf(ids[2]));
  EXPECT_TRUE(Icon(5).ends_with("_locked"));
  EXPECT_EQ(Played(engine::clips::Click), 2) << "both taps click";
  EXPECT_EQ(plays.size(), 2u) << "and nothing else sounds";
}

TEST_P(ShopScreenTest, WithOneLockedItemLeftACoinPurchaseRevealsItAtOnceAndBothButtonsStayDisabled) {
  LockOnly({6});
  Open();
  BuyForCoins();
  // The same frame: no highlight steps, no loop.
  EXPECT_FALSE(shop->IsUnlocking());
  EXPECT_EQ(game::DataManager::Instance().Money(), 0);
  EXPECT_EQ(kind.current(), ids[6]);
  // The new item is added at the end of the owned list.
  EXPECT_EQ(kind.owned().back(), ids[6]);
  EXPECT_EQ(Highlighted(), std::vector<size_t>{6});
  EXPECT_FALSE(Icon(6).ends_with("_locked"));
  EXPECT_EQ(Preview(), PreviewOf(ids[6]));
  EXPECT_TRUE(FireworksShown());
  EXPECT_EQ(Played(engine::clips::WheelLoop, true), 0);
  EXPECT_EQ(Played(engine::clips::Buy), 1);
  EXPECT_EQ(Played(engine::clips::Fireworks), 1);
  EXPECT_TRUE(BuyButtonsInteractable(false));

  // Closes and opens twice, since a new showing sets the buttons up again and must not enable them
  // when nothing is left to buy.
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show);
    Close();
    EXPECT_FALSE(FireworksShown());
    Open();
    EXPECT_TRUE(BuyButtonsInteractable(false)) << "everything is owned";
  }
}

TEST_P(ShopScreenTest, WithTwoLockedItemsTheHighlightAlternatesForThreeSecondsThenSettlesOnThePrize) {
  LockOnly({3, 7});
  Open();
  // Capturing begins after the shop is open, so the log holds what the purchase writes.
  engine::LogCapture log;
  BuyForCoins();
  const double bought = app.Time().realTime;
  EXPECT_EQ(log.Count("Index = 3"), 1);
  EXPECT_EQ(log.Count("Index = 7"), 1);
  // The total of two shows that slots 3 and 7 were the only candidates listed and no owned slot
  // was among them.
  EXPECT_EQ(log.Count("Index = "), 2);
  // The prize is random, so it is read from the player data here and the later checks follow
  // whichever item was drawn.
  const int prize = kind.current();
  ASSERT_TRUE(prize == ids[3] || prize == ids[7]) << "drawn, unlocked and equipped before the highlight";
  EXPECT_EQ(kind.owned().size(), 8u);
  EXPECT_TRUE(shop->IsUnlocking());
  EXPECT_TRUE(BuyButtonsInteractable(false));
  // The item worn before still has the highlight, although the prize is already equipped in the
  // player data.
  EXPECT_EQ(Highlighted(), std::vector<size_t>{0});
  EXPECT_EQ(Played(engine::clips::WheelLoop, true), 1);

  std::vector<std::vector<size_t>> steps;
  // Stops after 240 frames, about 4 s against the 3 s of the highlight, so one that never ends
  // fails the test instead of hanging it.
  for (int frame = 0; frame < 60 * 4 && shop->IsUnlocking(); ++frame) {
    app.Step();
    // Records a highlight only when it differs from the last one, starting from slot 0. The
    // unlocking check after the step keeps the reveal out, whose highlight is the prize and not a
    // step.
    if (shop->IsUnlocking() && Highlighted() != (steps.empty() ? std::vector<size_t>{0} : steps.back())) {
      steps.push_back(Highlighted());
    }
  }
  // Every step moves the highlight; the tenth gives way to the reveal in its own frame.
  ASSERT_EQ(steps.size(), 9u);
  // The order is 7, 3, 7 and so on, ending on 7 at index 8, whichever of the two is the prize.
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i], std::vector<size_t>{i % 2 == 0 ? 7u : 3u}) << "step " << i;
  }
  // A wait ends at the first frame past its time, so each step may come up to a frame late.
  EXPECT_NEAR(app.Time().realTime - bought, 10 * game::ScreenShop::HighlightStepSeconds + 5.0 / 60, 5.5 / 60);
  EXPECT_EQ(Highlighted(), std::vector<size_t>{SlotOf(prize)});
  EXPECT_FALSE(Icon(SlotOf(prize)).ends_with("_locked"));
  EXPECT_EQ(Preview(), PreviewOf(prize));
  EXPECT_TRUE(FireworksShown());
  // The value -1 means that the shop holds no running loop.
  EXPECT_EQ(shop->RulSound(), -1);
  EXPECT_EQ(stops.size(), 1u) << "the loop stops at the reveal";
  // Eight of the nine items are owned now, so buying is possible again.
  EXPECT_TRUE(BuyButtonsInteractable(true)) << "one item is still locked";
}

TEST_P(ShopScreenTest, ClosingDuringTheHighlightStopsTheLoopAndTheFireworksAndReopeningShowsThePrizeEquipped) {
  LockOnly({1, 4, 8});
  Open();
  BuyForCoins();
  const int prize = kind.current();
  app.RunFor(1.0f);
  ASSERT_TRUE(shop->IsUnlocking());
  // The id is kept because the shop forgets it on closing, and the check that the sound has ended
  // needs it.
  const int loop = shop->RulSound();
  ASSERT_TRUE(engine::SoundManager::Instance().IsPlaying(loop));
  Close();
  EXPECT_FALSE(shop->IsUnlocking());
  EXPECT_FALSE(engine::SoundManager::Instance().IsPlaying(loop));
  EXPECT_EQ(shop->RulSound(), -1);
  // Waits longer than the two seconds the highlight still had to run, so a reveal that was not
  // called off would happen here.
  app.RunFor(3.0f);
  EXPECT_FALSE(FireworksShown()) << "the cut-short highlight never reveals";
  EXPECT_EQ(Played(engine::clips::Buy), 0);

  Open();
  // The prize was unlocked and equipped at the purchase, so cutting the highlight short loses
  // nothing.
  EXPECT_EQ(Highlighted(), std::vector<size_t>{SlotOf(prize)});
  EXPECT_FALSE(Icon(SlotOf(prize)).ends_with("_locked"));
  EXPECT_EQ(Preview(), PreviewOf(prize));
  EXPECT_TRUE(BuyButtonsInteractable(true));
  EXPECT_FALSE(FireworksShown());
}

TEST_P(ShopScreenTest, NotEnoughCoinsShowsTheToastAndChangesNothing) {
  LockOnly({2, 5});
  Open();
  const std::vector<int> owned = kind.owned();
  const int current = kind.current();
  // One coin short is the nearest balance that must be refused.
  game::DataManager::Instance().SetMoney(shop->CostUnlock() - 1);
  ASSERT_TRUE(Press("ButtonBuy"));
  app.RunFor(1.0f);
  EXPECT_EQ(game::ToastMessage::Current()->Message(), Local("message_not_enough_money"));
  EXPECT_EQ(game::DataManager::Instance().Money(), shop->CostUnlock() - 1);
  EXPECT_EQ(kind.owned(), owned);
  EXPECT_EQ(kind.current(), current);
  EXPECT_FALSE(shop->IsUnlocking());
  EXPECT_TRUE(BuyButtonsInteractable(true));
}

TEST_P(ShopScreenTest, AWatchedVideoUnlocksForFreeAndAFailedOneDoesNothing) {
  LockOnly({0, 1, 2});
  kind.own({ids[3], ids[4], ids[5], ids[6], ids[7], ids[8]}, ids[3]);
  Open();
  // A small balance that any charge would change; it is also checked after the free unlock.
  game::DataManager::Instance().SetMoney(7);
  ASSERT_TRUE(Press("ButtonBuyVideo"));
  AbandonVideo();
  app.RunFor(0.5f);
  // Still the six from the set-up; the finished video below makes it seven.
  EXPECT_EQ(kind.owned().size(), 6u);
  EXPECT_FALSE(shop->IsUnlocking());

  ASSERT_TRUE(Press("ButtonBuyVideo"));
  ASSERT_TRUE(Press(FinishVideo));
  EXPECT_TRUE(shop->IsUnlocking());
  EXPECT_EQ(kind.owned().size(), 7u);
  EXPECT_EQ(game::DataManager::Instance().Money(), 7) << "a video costs no coins";
  // Covers the three seconds of highlight with half a second to spare, since three locked items
  // were left to draw from and the reveal does not come at once.
  app.RunFor(3.5f);
  EXPECT_FALSE(shop->IsUnlocking());
  EXPECT_TRUE(FireworksShown());
}

}  // namespace
