/*
 * Runs purchases between the catalogue, the store and the caller waiting for a result. Awake makes
 * sure there is a store, then Start registers the Real products, and the store answers through the
 * StoreListener methods. BuyProductID keeps the caller's callback in a single slot; the store
 * later reports success to ProcessPurchase or failure to OnPurchaseFailed, and either path empties
 * that slot as it calls back. Fake-shop mode skips the store and goes straight to OnBuyPurchase,
 * the same granting routine a real purchase ends in.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/services/store/LocalStore.h"

namespace game {

namespace {

constexpr const char* GooglePlay = "GooglePlay";
constexpr const char* AppleAppStore = "AppleAppStore";

bool IsApplePlatform() {
  const std::string platform = engine::Application::PlatformName();
  return platform == "iOS" || platform == "Mac OS X";
}

std::string Local(const std::string& key) { return DLocalizationManager::Instance().GetLocalText(key); }

}  // namespace

void ShopManager::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
  // InitializePurchasing dereferences the store without a check, so this fallback must be in place
  // before Start runs.
  if (!_store) _store = std::make_shared<LocalStore>();
}

void ShopManager::InitializePurchasing() {
  std::vector<StoreProductDefinition> products;
  if (_purchaseConfig) {
    for (const PurchaseInfo& purchase : _purchaseConfig->purchases) {
      // WatchAds entries stay out of the store's list but can still be found through FindPurchase.
      if (purchase.typeBuyProduct != BuyProductType::Real) continue;
      // The catalogue id serves as the common id on both platforms, with productIdIOS passed only
      // as Apple's store-specific id. That is why ids coming back from the store can be looked up
      // with FindPurchase.
      products.push_back(
          {purchase.productId, purchase.behavior, {{GooglePlay, purchase.productId}, {AppleAppStore, purchase.productIdIOS}}});
    }
  }
  _store->Initialize(products, *this);
  // Fake mode does not wait for OnInitialized. Without the flag, GetPurchasePrice would return the
  // "Buy" text instead of the fake price, and GetPurchaseTitle would return an empty string.
  if (GameManager::Instance().IsFakeShop()) _isInitialized = true;
}

void ShopManager::OnInitialized() { _isInitialized = true; }

// The initialized flag is left alone, so if it was never set, a later real purchase ends in the
// refusal toast.
void ShopManager::OnInitializeFailed(InitializationFailureReason reason) {
  engine::Log::Error(std::string("OnInitializeFailed InitializationFailureReason:") + ToString(reason));
}

void ShopManager::BuyProductID(const std::string& productId, PurchaseCompleted onPurchaseCompleted) {
  // A fake purchase needs neither the initialized flag nor a product known to the store, only a
  // catalogue entry.
  if (GameManager::Instance().IsFakeShop()) {
    _onPurchaseCompleted = std::move(onPurchaseCompleted);
    StartRoutine(OnBuyPurchase(FindPurchase(productId)));
    return;
  }
  if (_isInitialized) {
    _onPurchaseCompleted = std::move(onPurchaseCompleted);
    const StoreProduct* product = _store->FindProduct(productId);
    if (product && product->availableToPurchase) {
      engine::Log::Info("Purchasing product: '" + product->id + "'");
      _store->InitiatePurchase(product->id);
      return;
    }
  }
  ShowCannotPurchase();
}

void ShopManager::ProcessPurchase(const StoreProduct& product) {
  engine::Log::Info("ProcessPurchase: PASS. Product: '" + product.id + "'");
  // Uses the catalogue id, not storeSpecificId, because FindPurchase compares productId.
  StartRoutine(OnBuyPurchase(FindPurchase(product.id)));
}

// The pointer refers to an element of the catalogue's vector and is used after the wait, so the
// catalogue must stay alive and unchanged for that frame.
engine::Routine ShopManager::OnBuyPurchase(const PurchaseInfo* purchase) {
  co_await engine::NextFrame();
  if (!purchase) {
    engine::Log::Error("Purchased unknown product!");
    co_return;
  }
  // The grant comes before the callback, so a callback that refreshes the interface already finds
  // ads disabled.
  if (purchase->type == GameProductType::NoAds || purchase->type == GameProductType::UnlockAndNoAds) BuyNoAds(*purchase);
  // The slot is emptied before the call. If it were cleared afterwards, a callback that starts
  // another purchase would lose the new callback it had just stored.
  if (PurchaseCompleted completed = std::exchange(_onPurchaseCompleted, nullptr)) completed(true, purchase);
}

void ShopManager::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
  engine::Log::Error("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
                     "', PurchaseFailureReason: " + ToString(reason));
  if (reason != PurchaseFailureReason::UserCancelled) ShowCannotPurchase();
  // The callback also hears of a player's cancel, with success false; only the toast is left out.
  // The entry passed is null if the catalogue lacks the id.
  if (PurchaseCompleted completed = std::exchange(_onPurchaseCompleted, nullptr)) completed(false, FindPurchase(product.id));
}

void ShopManager::RestorePurchases() {
  if (!_isInitialized) return;
  if (!IsApplePlatform()) {
    engine::Log::Error("RestorePurchases FAIL. Not supported on this platform. Current = " + engine::Application::PlatformName());
    return;
  }
  _store->RestoreTransactions([](bool result) {
    engine::Log::Error(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                       ". If no further messages, no purchases available to restore.");
  });
}

std::string ShopManager::GetPurchasePrice(const std::string& id) {
  if (_isInitialized) {
    if (GameManager::Instance().IsFakeShop()) return FakeShopPrice;
    if (const StoreProduct* product = _store->FindProduct(id)) return product->localizedPriceString;
  }
  // Reached before initialization or for an id the store does not know, so a price label shows the
  // localized "Buy" text rather than nothing.
  return Local(BuyKey);
}

std::string ShopManager::GetPurchaseTitle(const std::string& id) const {
  if (!_isInitialized) return {};
  if (GameManager::Instance().IsFakeShop()) {
    const PurchaseInfo* purchase = FindPurchase(id);
    return purchase ? CutTitle(purchase->productTitle) : std::string();
  }
  const StoreProduct* product = _store->FindProduct(id);
  return product ? CutTitle(product->localizedTitle) : std::string();
}

std::string ShopManager::CutTitle(const std::string& title) {
  const size_t bracket = title.find('(');
  // Position 0 must be ruled out here, because bracket - 1 would wrap round to npos and the search
  // below would cover the whole title.
  if (bracket == std::string::npos || bracket == 0) return title;
  // Only the spaces before the bracket go with it: "Name(x)" keeps its whole name.
  const size_t end = title.find_last_not_of(' ', bracket - 1);
  // For "No ads (Blade Isle)" the bracket is at 7, the search starts at 6 and stops at the "s" at
  // 5, and substr(0, 6) gives "No ads". When only spaces come before the bracket, the search finds
  // nothing and the title stays whole.
  return end == std::string::npos ? title : title.substr(0, end + 1);
}

const PurchaseInfo* ShopManager::FindPurchase(const std::string& id) const {
  if (!_purchaseConfig) return nullptr;
  for (const PurchaseInfo& purchase : _purchaseConfig->purchases) {
    if (purchase.productId == id) return &purchase;
  }
  return nullptr;
}

const PurchaseInfo* ShopManager::FindProduct(GameProductEnum product) const {
  if (!_purchaseConfig) return nullptr;
  for (const PurchaseInfo& purchase : _purchaseConfig->purchases) {
    if (purchase.gameProduct == product) return &purchase;
  }
  return nullptr;
}

void ShopManager::BuyNoAds(const PurchaseInfo& /*purchase*/) { DataManager::Instance().DisableAds(); }

void ShopManager::ShowCannotPurchase() { PurchaseRefused().Invoke(Local(CannotPurchaseKey)); }

}  // namespace game
