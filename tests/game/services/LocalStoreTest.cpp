// The local store on its own: its catalogue, its receipts file and what it delivers again.

#include "game/services/store/LocalStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/screens/StorePanel.h"
#include "tests/support/TestApp.h"

namespace {

// Tests the local store through a listener that turns its callbacks into lines of text, so that
// their order and content compare as one list. Each test prepares a receipts path, opens a store
// on it, in some cases buys through the panel's button, and then reads the list and the disk.
// Starting up matches the requested products with the catalogue, reports the result and delivers
// kept purchases again. A purchase is granted only if its receipt could be stored.
struct Heard final : game::StoreListener {
  void OnInitialized() override { events.push_back("initialized"); }
  void OnInitializeFailed(game::InitializationFailureReason reason) override {
    events.push_back(std::string("init failed ") + game::ToString(reason));
  }
  void ProcessPurchase(const game::StoreProduct& product) override { events.push_back("bought " + product.id); }
  void OnPurchaseFailed(const game::StoreProduct& product, game::PurchaseFailureReason reason) override {
    events.push_back("failed " + product.id + " " + game::ToString(reason));
  }
  std::vector<std::string> events;
};

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("store", [](engine::Scene&) {});
    // Needed before any purchase: the panel's button is what the Buy helper looks up by name.
    game::RegisterStorePanel();
    // Leaves out "unsold", which is requested below, so that one product has no catalogue entry.
    catalogue.products = {{"noads", "store_title_no_ads", "2.99 $"}, {"gold", "store_title_no_ads", "0.99 $"}};
  }
  std::shared_ptr<game::LocalStore> Opened(const std::filesystem::path& receipts) {
    auto store = std::make_shared<game::LocalStore>(catalogue, receipts);
    store->Initialize({{"noads", game::StoreProductType::NonConsumable, {}},
                       {"gold", game::StoreProductType::Consumable, {}},
                       {"unsold", game::StoreProductType::Consumable, {}}},
                      heard);
    return store;
  }
  // Buys through the panel, as a player pressing Buy.
  void Buy(game::LocalStore& store, const std::string& id) {
    // This alone buys nothing; the purchase is confirmed by pressing the button that is now on the
    // screen.
    store.InitiatePurchase(id);
    engine::FindGameObject("ButtonStoreBuy")->GetComponent<engine::Button>()->OnClick.Invoke();
    app.Step();
  }
  std::filesystem::path ReceiptsFile() const { return app.DataDir() / "receipts.json"; }

  test::TestApp app;
  game::LocalStoreConfig catalogue;
  Heard heard;
};

TEST_F(LocalStoreTest, WhatWasBoughtToKeepIsDeliveredAgainAtTheNextStart) {
  auto store = Opened(ReceiptsFile());
  EXPECT_EQ(store->FindProduct("unsold"), nullptr) << "only what the catalogue sells is registered";
  Buy(*store, "noads");
  Buy(*store, "gold");
  EXPECT_EQ(heard.events, (std::vector<std::string>{"initialized", "bought noads", "bought gold"}));

  heard.events.clear();
  // The second store shares only the receipts file with the first, so what it delivers must have
  // been read from there. The product "noads" is non-consumable and comes back, "gold" is
  // consumable and does not.
  Opened(ReceiptsFile());
  EXPECT_EQ(heard.events, (std::vector<std::string>{"initialized", "bought noads"})) << "the gold was used up";
}

TEST_F(LocalStoreTest, ADamagedReceiptsFileIsSetAsideWithOneErrorAndGrantsNothing) {
  // The text breaks off inside the list. It names "noads", but as a whole it cannot be parsed, so
  // even the readable entry grants nothing. The temporary stream closes at the end of the
  // statement, so the file is complete before the store opens it.
  std::ofstream(ReceiptsFile()) << R"({"receipts": [{"productId": "noads"}, )";
  engine::LogCapture log;
  Opened(ReceiptsFile());
  EXPECT_EQ(heard.events, std::vector<std::string>{"initialized"});
  EXPECT_EQ(log.Count("are damaged"), 1);
  // The file is moved to a new name instead of being deleted, which leaves the original path free
  // and the contents still on disk.
  EXPECT_FALSE(std::filesystem::exists(ReceiptsFile()));
  int setAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(app.DataDir())) {
    // Searching from position 0 matches only at the start of the name, and the comparison adds 1
    // or 0. Whatever follows the prefix is left open.
    setAside += entry.path().filename().string().rfind("receipts.json.bad-", 0) == 0;
  }
  EXPECT_EQ(setAside, 1);
}

TEST_F(LocalStoreTest, AReceiptThatCannotBeWrittenIsAFailedPurchaseNotAGrant) {
  // A plain file where the receipts' directory should be.
  std::ofstream(app.DataDir() / "blocked") << "x";
  const auto blocked = app.DataDir() / "blocked" / "receipts.json";
  auto store = Opened(blocked);
  Buy(*store, "noads");
  EXPECT_EQ(heard.events, (std::vector<std::string>{"initialized", "failed noads Unknown"}));
  // A receipt that did not reach the disk must not stay in memory either, or the product would
  // seem owned until the next start.
  EXPECT_FALSE(store->Receipts().Has("noads"));
}

// Unreadable is not damaged: the file is neither moved nor written over.
TEST_F(LocalStoreTest, AReceiptsFileThatIsNoReadableFileIsLeftAloneAndRecordsNothing) {
  // Something exists under the name but cannot be read as a file. The store still starts, yet it
  // refuses the purchase, because it could not record it.
  std::filesystem::create_directory(ReceiptsFile());
  engine::LogCapture log;
  auto store = Opened(ReceiptsFile());
  Buy(*store, "noads");
  EXPECT_EQ(heard.events, (std::vector<std::string>{"initialized", "failed noads Unknown"}));
  EXPECT_TRUE(std::filesystem::is_directory(ReceiptsFile()));
  EXPECT_TRUE(log.Contains("receipts.json is a directory, not a file"));
  EXPECT_EQ(log.Count("are damaged"), 0);
}

TEST_F(LocalStoreTest, ACatalogueThatSellsNoneOfTheProductsFailsToStart) {
  // Emptied before the store is created, since Opened builds it from this catalogue.
  catalogue.products.clear();
  Opened(ReceiptsFile());
  // The failure is the only message: a store with nothing to sell does not report itself as
  // initialized as well.
  EXPECT_EQ(heard.events, std::vector<std::string>{"init failed NoProductsAvailable"});
}

}  // namespace
