#pragma once
// The built-in store: it sells what its catalogue (config/LocalStore) knows at the authored
// prices, asks the player with its own confirmation panel, and keeps a receipt of every
// purchase in the data directory. Bought products that are not used up (no-ads) are delivered
// again at every start, so they survive a lost save. Nothing leaves the machine.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/services/store/LocalStoreConfig.h"
#include "game/services/store/StoreProvider.h"
#include "game/services/store/StoreReceipts.h"

namespace game {

class LocalStore final : public StoreProvider, public std::enable_shared_from_this<LocalStore> {
 public:
  // The catalogue from the resources, the receipts in the data directory.
  LocalStore();
  LocalStore(LocalStoreConfig catalogue, std::filesystem::path receipts);

  void Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) override;
  const StoreProduct* FindProduct(const std::string& id) const override;
  // Shows the confirmation panel; Buy writes the receipt and then reports the purchase.
  void InitiatePurchase(const std::string& id) override;
  void RestoreTransactions(std::function<void(bool)> onDone) override;

  const StoreReceipts& Receipts() const { return _receipts; }
  bool IsConfirming() const { return _confirming; }

 private:
  struct Registered {
    StoreProduct product;
    StoreProductType type;
  };
  void Confirm(const std::string& id);
  void Cancel(const std::string& id);
  void Fail(const std::string& id, PurchaseFailureReason reason);
  void DeliverOwned();

  LocalStoreConfig _catalogue;
  StoreReceipts _receipts;
  std::map<std::string, Registered> _products;
  StoreListener* _listener = nullptr;
  bool _confirming = false;
};

}  // namespace game
