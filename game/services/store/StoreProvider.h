#pragma once
// The face of an in-app store as the ShopManager sees it: products registered by id, their
// localised price and title once the store is up, purchases started by id, and the store's
// answers through a listener. Answers may come later (a confirmation the player has to give).
// The built-in store is LocalStore.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace game {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

struct StoreProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::NonConsumable;
  std::map<std::string, std::string> storeSpecificIds;  // by store name ("GooglePlay", "AppleAppStore")
};

struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  std::string localizedPriceString;
  std::string localizedTitle;
  bool availableToPurchase = false;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  // The product was bought (or is delivered again); the listener grants it.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  // The listener must outlive the store's answers (the ShopManager lives for the whole run).
  virtual void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) = 0;
  // A registered product the store knows; null otherwise.
  virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Delivers again what was bought, then answers whether the restore ran.
  virtual void RestoreTransactions(std::function<void(bool)> onDone) = 0;
};

}  // namespace game
