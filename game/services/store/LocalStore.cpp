/*
 * Registers the requested products that the catalogue knows, then carries each purchase from the
 * confirmation panel to a receipt and on to the listener. _products decides what can be bought,
 * _receipts what is delivered again, and _confirming keeps a second panel from opening. Initialize
 * must come first, because it sets the listener. The store must be owned by a shared_ptr, or the
 * panel's weak pointer is empty and its answers are lost.
 */
#include "game/services/store/LocalStore.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataDirectory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/localization/DLocalizationManager.h"
#include "game/services/store/LocalStorePanel.h"

namespace game {

LocalStore::LocalStore()
    : LocalStore(engine::Resources::Load<LocalStoreConfig>(LocalStoreConfig::AssetName),
                 engine::DataDirectory::Path() / StoreReceipts::FileName) {}

LocalStore::LocalStore(LocalStoreConfig catalogue, std::filesystem::path receipts)
    : _catalogue(std::move(catalogue)), _receipts(std::move(receipts)) {}

void LocalStore::Initialize(const std::vector<StoreProductDefinition>& products, StoreListener& listener) {
  _listener = &listener;
  _products.clear();
  for (const StoreProductDefinition& definition : products) {
    const LocalStoreProduct* sold = _catalogue.Find(definition.id);
    if (!sold) {
      engine::Log::Warning("LocalStore: no product " + definition.id + " in " + LocalStoreConfig::AssetName);
      continue;
    }
    StoreProduct product{definition.id, definition.id, sold->price, DLocalizationManager::Instance().GetLocalText(sold->titleKey),
                         true};
    _products[definition.id] = {std::move(product), definition.type};
  }
  if (_products.empty()) return listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
  // Receipts are read first because DeliverOwned consults them; the listener hears that the store
  // is ready before the first delivery.
  _receipts.Load();
  listener.OnInitialized();
  DeliverOwned();
}

void LocalStore::DeliverOwned() {
  for (const auto& [id, registered] : _products) {
    // A consumable is skipped even with a receipt, or each start would grant it again. Restoring
    // repeats deliveries, so the listener must accept a product twice.
    if (registered.type != StoreProductType::Consumable && _receipts.Has(id)) _listener->ProcessPurchase(registered.product);
  }
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
  const auto found = _products.find(id);
  // Points into the map, so it is good until the next Initialize clears it.
  return found == _products.end() ? nullptr : &found->second.product;
}

void LocalStore::InitiatePurchase(const std::string& id) {
  if (!_listener) return;
  if (!FindProduct(id)) return Fail(id, PurchaseFailureReason::ProductUnavailable);
  if (_confirming) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
  engine::GameObject* object = engine::Templates::Instantiate(LocalStorePanel::TemplateName);
  LocalStorePanel* panel = object ? object->GetComponent<LocalStorePanel>() : nullptr;
  if (!panel) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
  // Set after the last failure return, so a missing panel does not block later purchases.
  _confirming = true;
  // The panel may outlive the store at the end of the run: it holds the store weakly.
  std::weak_ptr<LocalStore> store = weak_from_this();
  const StoreProduct& product = *FindProduct(id);
  panel->Init(
      product.localizedTitle, product.localizedPriceString,
      [store, id] {
        if (auto alive = store.lock()) alive->Confirm(id);
      },
      [store, id] {
        if (auto alive = store.lock()) alive->Cancel(id);
      });
}

void LocalStore::Confirm(const std::string& id) {
  // Cleared before the listener is called, so its callback may start another purchase.
  _confirming = false;
  // If the receipt cannot be added, the purchase fails and nothing is delivered.
  if (!_receipts.Add(id)) return Fail(id, PurchaseFailureReason::Unknown);
  _listener->ProcessPurchase(*FindProduct(id));
}

void LocalStore::Cancel(const std::string& id) {
  _confirming = false;
  Fail(id, PurchaseFailureReason::UserCancelled);
}

void LocalStore::Fail(const std::string& id, PurchaseFailureReason reason) {
  const StoreProduct* known = FindProduct(id);
  // An unregistered id still gets a product object, with empty texts, so the listener can tell
  // which purchase failed.
  _listener->OnPurchaseFailed(known ? *known : StoreProduct{id, id, "", "", false}, reason);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onDone) {
  // Deliveries are made before onDone, which gets false when Initialize was never called.
  if (_listener) DeliverOwned();
  if (onDone) onDone(_listener != nullptr);
}

}  // namespace game
