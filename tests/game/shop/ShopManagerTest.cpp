// In-app purchases: the ShopManager against a scripted store and against the local store with
// its confirmation panel, the fake shop, failures and their toasts, titles and restores.

#include "game/shop/ShopManager.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/progression/DataManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/PlaceholderAdProvider.h"
#include "game/services/ads/UpdateBannerZone.h"
#include "game/ui/widgets/CustomToast.h"
#include "game/ui/widgets/ToastMessage.h"
#include "tests/game/ui/GameSceneScreens.h"
#include "tests/support/TestApp.h"

namespace {

constexpr const char* NoAdsId = "bladeisle.noads";

// What a purchase's completion callback was given.
struct Completion {
  // These defaults are not a result. Whether a callback ran is told by the optional around this
  // struct, so a failed purchase and a missing answer stay distinct.
  bool success = false;
  const game::PurchaseInfo* purchase = nullptr;
};

// The callback writes through a reference, so the optional has to live until the purchase is
// answered. A second answer would overwrite the first.
game::ShopManager::PurchaseCompleted Record(std::optional<Completion>& into) {
  return [&into](bool success, const game::PurchaseInfo* purchase) { into = Completion{success, purchase}; };
}

// ---- Against the game scene and its local store ----

class ShopTest : public test::GameSceneScreensTest {
 protected:
  // The base set-up comes first because it makes the scene that holds the shop. The toast is
  // blanked at the end, so an empty Toast() in a test means that nothing has been shown since.
  void SetUp() override {
    GameSceneScreensTest::SetUp();
    shop = &game::ShopManager::Instance();
    ASSERT_TRUE(shop->IsInitialized());
    game::ToastMessage::Current()->Show("");
  }
  // The development flag is global to the process and would otherwise carry over into later tests.
  void TearDown() override { engine::Application::SetDevelopmentBuild(false); }
  std::string Toast() const { return game::ToastMessage::Current()->Message(); }
  // The lookup includes inactive objects and then asks for the active flag, so a hidden button and
  // a missing one both count as not offered.
  bool NoAdsOffered() const {
    engine::GameObject* button = engine::FindGameObject("ButtonNoAds", true);
    return button && button->ActiveSelf();
  }
  // Only the placeholder network can tell whether a banner is up. With another provider the cast
  // gives null and the answer is false, so tests that expect the banner gone should first assert
  // that it was there.
  bool BannerUp() const {
    auto* ads = game::AdsController::Instance();
    auto placeholder = std::dynamic_pointer_cast<game::PlaceholderAdProvider>(ads->Provider());
    return placeholder && placeholder->HasBanner(ads->Config().bannerIdAndroid.at(0));
  }
  // Ads went off for good: the saved flag (written), the banner and the menu's offer.
  void ExpectAdsOff() {
    EXPECT_TRUE(game::DataManager::Instance().IsAdsDisabled());
    EXPECT_FALSE(NoAdsOffered());
    EXPECT_FALSE(BannerUp());
    EXPECT_EQ(game::UpdateBannerZone::Instance().AdBannerHeight(), 0.0f);
    // Leaves time for the save to be written. Load then replaces the values in memory with those
    // of the file, so the last check reads what was stored and not what was just set.
    app.RunFor(1.5f);
    game::DataManager::Instance().Load();
    EXPECT_TRUE(game::DataManager::Instance().IsAdsDisabled()) << "the flag is in the save file";
  }

  game::ShopManager* shop = nullptr;
};

TEST_F(ShopTest, TheFakeShopGrantsNoAdsOneFrameLaterAtItsFixedPrice) {
  // Together with the second argument of Init below, this selects the fake shop: its price is
  // 99.99 $, where the local store asks 2.99 $.
  engine::Application::SetDevelopmentBuild(true);
  game::GameManager::Instance().Init(true, true, game::StateGameEnum::Menu, nullptr, 0, nullptr);
  EXPECT_EQ(shop->GetPurchasePrice(NoAdsId), "99.99 $");
  EXPECT_EQ(shop->GetPurchaseTitle(NoAdsId), "No ads");
  // Offer and banner must be up before the purchase; otherwise the checks in ExpectAdsOff would
  // hold without the purchase having done anything.
  ASSERT_TRUE(NoAdsOffered());
  ASSERT_TRUE(BannerUp());

  std::optional<Completion> done;
  shop->BuyProductID(NoAdsId, Record(done));
  // An empty optional means that the callback has not run yet; the grant and the callback both
  // wait for the next frame.
  EXPECT_FALSE(done);
  EXPECT_FALSE(game::DataManager::Instance().IsAdsDisabled()) << "not in the same frame";
  EXPECT_EQ(engine::FindGameObject("LocalStorePanel(Clone)"), nullptr) << "no store asked";
  app.Step();
  ASSERT_TRUE(done);
  EXPECT_TRUE(done->success);
  // The callback receives the shop's own catalogue entry, so the pointers are compared and not the
  // contents.
  EXPECT_EQ(done->purchase, shop->FindPurchase(NoAdsId));
  ExpectAdsOff();
}

TEST_F(ShopTest, TheMenusNoAdsGoesThroughTheLocalStoresPanelAndLeavesAReceipt) {
  EXPECT_EQ(shop->GetPurchasePrice(NoAdsId), "2.99 $");
  EXPECT_EQ(shop->GetPurchaseTitle(NoAdsId), "No ads") << "the store's title without its suffix";
  ASSERT_TRUE(Press("ButtonNoAds"));
  // The store's panel is read after a frame, once it has been put up.
  app.Step();
  EXPECT_EQ(TextOf("StoreProductTitle"), "<b>" + Local("store_title_no_ads") + "</b>");
  EXPECT_EQ(TextOf("StorePrice"), "2.99 $");
  EXPECT_FALSE(game::DataManager::Instance().IsAdsDisabled()) << "nothing before Buy";
  ASSERT_TRUE(Press("ButtonStoreBuy"));
  // Two frames cover the grant, which follows the store's report by one frame, and the removal of
  // the panel.
  app.Step(2);
  EXPECT_EQ(Ui().FindButton("ButtonStoreBuy"), nullptr) << "the panel has gone";
  EXPECT_TRUE(std::filesystem::exists(app.DataDir() / "receipts.json"));
  EXPECT_EQ(Toast(), "");
  ExpectAdsOff();
}

TEST_F(ShopTest, ACancelledPurchaseIsLoggedWithoutAToastAndTheCallbackGetsFalse) {
  engine::LogCapture log;
  std::optional<Completion> done;
  shop->BuyProductID(NoAdsId, Record(done));
  app.Step();
  ASSERT_TRUE(Press("ButtonStoreCancel"));
  app.Step(2);
  ASSERT_TRUE(done);
  EXPECT_FALSE(done->success);
  // The entry is handed over on failure too, so a caller can tell which purchase was cancelled.
  EXPECT_EQ(done->purchase, shop->FindPurchase(NoAdsId));
  EXPECT_TRUE(log.Contains("OnPurchaseFailed: FAIL. Product: 'bladeisle.noads', PurchaseFailureReason: UserCancelled"));
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(NoAdsOffered());
  // A receipt is written for a completed purchase, as the test above shows, and a cancelled one
  // must leave none.
  EXPECT_FALSE(std::filesystem::exists(app.DataDir() / "receipts.json"));
}

TEST_F(ShopTest, OtherFailuresShowTheCannotPurchaseToast) {
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  std::optional<Completion> done;
  // The cases reach the same toast by different ways: a failure reported to the listener, a
  // purchase refused because one is already pending, and an id that is not in the store.
  const Case cases[] = {
      {"a declined payment",
       [&] { shop->OnPurchaseFailed(*shop->Store()->FindProduct(NoAdsId), game::PurchaseFailureReason::PaymentDeclined); }},
      {"a second purchase while the first is asked", [&] { shop->BuyProductID(NoAdsId, Record(done)); }},
      {"a product the store does not sell", [&] { shop->BuyProductID("nothing.like.it", Record(done)); }},
  };
  shop->BuyProductID(NoAdsId, Record(done));  // the panel stays up for the second case
  app.Step();
  for (const Case& c : cases) {
    // Clears the toast of the case before, which has the same text and would let this one pass
    // without showing anything.
    game::ToastMessage::Current()->Show("");
    c.act();
    app.Step();
    EXPECT_EQ(Toast(), Local("cannot_purchase")) << c.what;
  }
  // Answered here, while the callbacks' target still lives.
  ASSERT_TRUE(Press("ButtonStoreCancel"));
  // The cancel is delivered in this frame, and its callback writes into the local optional, which
  // must still exist.
  app.Step();
}

TEST_F(ShopTest, RestoringOffApplePlatformsLogsThatItIsNotSupportedThere) {
  engine::LogCapture log;
  shop->RestorePurchases();
  // With an empty platform name the log check below would match on the fixed part of the message
  // alone.
  ASSERT_FALSE(engine::Application::PlatformName().empty());
  EXPECT_TRUE(
      log.Contains("RestorePurchases FAIL. Not supported on this platform. Current = " + engine::Application::PlatformName()));
}

// ---- Against a scripted store ----

class ScriptedStore final : public game::StoreProvider {
 public:
  // Answers within the call, unlike a real store. The product list and the listener are recorded
  // before the failure branch, but on failure the known products stay empty, so FindProduct gives
  // null for each id.
  void Initialize(const std::vector<game::StoreProductDefinition>& products, game::StoreListener& store) override {
    registered = products;
    listener = &store;
    if (failInit) return store.OnInitializeFailed(game::InitializationFailureReason::AppNotKnown);
    // Every product gets the price 1 € and the same title; only the ids differ.
    for (const auto& definition : products) known[definition.id] = {definition.id, definition.id, "1 €", title, true};
    store.OnInitialized();
  }
  // Returns null for an unknown id. The pointer goes into the map, whose entries stay in place
  // when others are added.
  const game::StoreProduct* FindProduct(const std::string& id) const override {
    const auto found = known.find(id);
    return found == known.end() ? nullptr : &found->second;
  }
  // Only records the id. No answer comes until a test calls the listener, which lets it look at
  // the state between request and result.
  void InitiatePurchase(const std::string& id) override { started.push_back(id); }
  void RestoreTransactions(std::function<void(bool)> onDone) override { onDone(true); }

  bool failInit = false;
  std::string title = "Gold (Game)";
  std::vector<game::StoreProductDefinition> registered;
  std::map<std::string, game::StoreProduct> known;
  std::vector<std::string> started;
  game::StoreListener* listener = nullptr;
};

class ShopManagerStoreTest : public ::testing::Test {
 protected:
  // Sets up three entries with the video-priced one in front. Since that one is left out, the
  // no-ads entry lands at index 0 of the registered list and the gold at index 1.
  void SetUp() override {
    app.LoadScene("shop", [](engine::Scene&) {});
    game::GameManager::Instance().Init(false, false, game::StateGameEnum::Menu, nullptr, 0, nullptr);
    game::PurchaseInfo noAds;
    noAds.type = game::GameProductType::NoAds;
    noAds.gameProduct = game::GameProductEnum::NoAds;
    noAds.productId = NoAdsId;
    noAds.productIdIOS = "ios.noads";
    game::PurchaseInfo video;
    video.typeBuyProduct = game::BuyProductType::WatchAds;
    video.productId = "video.reward";
    game::PurchaseInfo gold;
    gold.behavior = game::StoreProductType::Consumable;
    gold.productId = "gold";
    config.purchases = {video, noAds, gold};
  }
  // The store is set before Init, which hands it the products. A test that wants a failing start
  // has to set failInit before calling this, because the scripted store answers at once.
  game::ShopManager& Started() {
    auto* shop = engine::CreateGameObject("ShopManager")->AddComponent<game::ShopManager>();
    shop->SetStore(store);
    shop->Init(&config);
    app.Step();
    return *shop;
  }
  test::TestApp app;
  game::PurchaseConfig config;
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
};

TEST_F(ShopManagerStoreTest, OnlyRealEntriesAreRegisteredEachWithItsTwoStoreIds) {
  Started();
  ASSERT_EQ(store->registered.size(), 2u) << "the video-priced entry is never registered";
  EXPECT_EQ(store->registered[0].id, NoAdsId);
  // The set-up gives the no-ads entry no behaviour, so this also checks the default of
  // PurchaseInfo; the gold sets its own.
  EXPECT_EQ(store->registered[0].type, game::StoreProductType::NonConsumable);
  EXPECT_EQ(store->registered[0].storeSpecificIds.at("GooglePlay"), NoAdsId);
  EXPECT_EQ(store->registered[0].storeSpecificIds.at("AppleAppStore"), "ios.noads");
  EXPECT_EQ(store->registered[1].id, "gold");
  EXPECT_EQ(store->registered[1].type, game::StoreProductType::Consumable);
}

TEST_F(ShopManagerStoreTest, AFailedStoreStartIsLoggedPricesReadBuyAndNothingIsAsked) {
  engine::LogCapture log;
  store->failInit = true;
  game::ShopManager& shop = Started();
  EXPECT_TRUE(log.Contains("OnInitializeFailed InitializationFailureReason:AppNotKnown"));
  EXPECT_FALSE(shop.IsInitialized());
  // Without a store product there is no price to show, so the localised Buy text takes its place,
  // while the title is left empty.
  EXPECT_EQ(shop.GetPurchasePrice(NoAdsId), game::DLocalizationManager::Instance().GetLocalText("Buy"));
  EXPECT_EQ(shop.GetPurchaseTitle(NoAdsId), "");
  std::optional<Completion> done;
  shop.BuyProductID(NoAdsId, Record(done));
  shop.RestorePurchases();
  app.Step(2);
  // Two frames have passed, so a request that was merely delayed would have arrived by now.
  EXPECT_TRUE(store->started.empty());
  EXPECT_FALSE(done) << "the callback waits";
  EXPECT_FALSE(log.Contains("RestorePurchases")) << "nothing to restore before the store is up";
}

TEST_F(ShopManagerStoreTest, AReportedPurchaseIsGrantedOneFrameLaterAndAnUnknownOneNever) {
  engine::LogCapture log;
  game::ShopManager& shop = Started();
  EXPECT_EQ(shop.GetPurchasePrice(NoAdsId), "1 €");
  std::optional<Completion> done;
  shop.BuyProductID(NoAdsId, Record(done));
  ASSERT_EQ(store->started, std::vector<std::string>{NoAdsId});
  // The test plays the store's part here. The flag is still off right after the report and on
  // after one step.
  store->listener->ProcessPurchase(*store->FindProduct(NoAdsId));
  EXPECT_FALSE(game::DataManager::Instance().IsAdsDisabled());
  app.Step();
  EXPECT_TRUE(game::DataManager::Instance().IsAdsDisabled());
  ASSERT_TRUE(done);
  EXPECT_TRUE(done->success);

  // Drops the first purchase's answer, so that a filled optional below could come only from the
  // gold request.
  done.reset();
  shop.BuyProductID("gold", Record(done));
  // The reported id matches no entry. It must not be taken as the answer to the pending gold
  // purchase either.
  store->listener->ProcessPurchase({"mystery", "mystery", "", "", true});
  app.Step();
  EXPECT_TRUE(log.Contains("Purchased unknown product!"));
  EXPECT_FALSE(done) << "nothing granted, the callback still waits";
}

TEST(ShopManagerTitleTest, AParenthesisedSuffixAndTheSpacesBeforeItAreCut) {
  struct Case {
    const char* title;
    const char* shown;
  };
  // The cut is made at the first parenthesis, so both suffixes of "Gold  (x) (y)" go, along with
  // the two spaces. Where nothing would be left, as for "(Only)" and "  (x)", the title is
  // returned whole, spaces included.
  const Case cases[] = {{"No ads (Blade Isle)", "No ads"},
                        {"Gold  (x) (y)", "Gold"},
                        {"Plain", "Plain"},
                        {"Name(x)", "Name"},
                        {"(Only)", "(Only)"},
                        {"  (x)", "  (x)"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(game::ShopManager::CutTitle(c.title), c.shown) << c.title;
}

}  // namespace
