#pragma once
// The in-app purchases: registers the catalogue's store products when it starts, starts
// purchases, grants a bought product one frame after the store reports it, and reports failures
// with the "cannot_purchase" toast (not when the player cancelled). In fake-shop mode products
// are granted without the store. Survives scene loads; the built-in store is LocalStore.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "game/core/Singleton.h"
#include "game/services/store/StoreProvider.h"
#include "game/shop/PurchaseConfig.h"

namespace game {

class ShopManager final : public Singleton<ShopManager>, public StoreListener {
 public:
  static constexpr const char* FakeShopPrice = "99.99 $";
  static constexpr const char* CannotPurchaseKey = "cannot_purchase";
  static constexpr const char* BuyKey = "Buy";

  // Raised with the localized message when a purchase fails for another reason than the
  // player's cancel; the toast panel shows it.
  static engine::Event<const std::string&>& PurchaseRefused() {
    static engine::Event<const std::string&> event;
    return event;
  }
  using PurchaseCompleted = std::function<void(bool success, const PurchaseInfo* purchase)>;

  // Called by the bootstrap before the manager starts.
  void Init(const PurchaseConfig* purchaseConfig) { _purchaseConfig = purchaseConfig; }
  // Before the manager starts: the store to register with (else the local store).
  void SetStore(std::shared_ptr<StoreProvider> store) { _store = std::move(store); }
  const std::shared_ptr<StoreProvider>& Store() const { return _store; }
  const PurchaseConfig* Config() const { return _purchaseConfig; }
  bool IsInitialized() const { return _isInitialized; }

  void InitializePurchasing();
  void BuyProductID(const std::string& productId, PurchaseCompleted onPurchaseCompleted);
  void RestorePurchases();
  std::string GetPurchasePrice(const std::string& id);
  std::string GetPurchaseTitle(const std::string& id) const;
  // The first catalogue entry with that id; null when there is none.
  const PurchaseInfo* FindPurchase(const std::string& id) const;
  // The first catalogue entry that is that product; null when there is none.
  const PurchaseInfo* FindProduct(GameProductEnum product) const;
  void BuyNoAds(const PurchaseInfo& purchase);

  // A store title without its parenthesised suffix and the spaces before it: "No ads (Blade Isle)"
  // reads "No ads". A title with nothing before its "(" is kept whole.
  static std::string CutTitle(const std::string& title);

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  void ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;

 protected:
  void Awake() override;
  void Start() override { InitializePurchasing(); }

 private:
  engine::Routine OnBuyPurchase(const PurchaseInfo* purchase);
  static void ShowCannotPurchase();

  const PurchaseConfig* _purchaseConfig = nullptr;
  std::shared_ptr<StoreProvider> _store;
  bool _isInitialized = false;
  PurchaseCompleted _onPurchaseCompleted;
};

}  // namespace game
