/*
 * Reads the purchase catalogue from JSON. Reading a PurchaseConfig fills its purchases list, and
 * nlohmann's conversion calls the PurchaseInfo reader for each entry. That reader turns the enum
 * fields into values through the name tables, copies the plain fields, and ends by throwing if the
 * entry has no product id, so one bad entry stops the whole load.
 */
#include "game/shop/PurchaseConfig.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

namespace {

constexpr EnumName<GameProductType> ProductTypes[] = {{GameProductType::None, "None"},
                                                      {GameProductType::NoAds, "NoAds"},
                                                      {GameProductType::UnlockAndNoAds, "UnlockAndNoAds"}};
constexpr EnumName<GameProductEnum> Products[] = {{GameProductEnum::None, "None"},
                                                  {GameProductEnum::NoAds, "NoAds"},
                                                  {GameProductEnum::UnlockAndNoAds, "UnlockAndNoAds"}};
constexpr EnumName<BuyProductType> BuyTypes[] = {{BuyProductType::Real, "Real"}, {BuyProductType::WatchAds, "WatchAds"}};
constexpr EnumName<StoreProductType> Behaviors[] = {{StoreProductType::Consumable, "Consumable"},
                                                    {StoreProductType::NonConsumable, "NonConsumable"},
                                                    {StoreProductType::Subscription, "Subscription"}};

// An absent key leaves the value as it was, so a new PurchaseInfo keeps its defaults: an entry
// without "typeBuyProduct" stays Real and one without "behavior" stays NonConsumable. N is deduced
// from the table, so adding a row needs no change here.
template <class E, std::size_t N>
void ReadEnum(const nlohmann::json& json, const char* key, E& value, const EnumName<E> (&names)[N], const char* typeName) {
  if (json.contains(key)) EnumFromJson(json.at(key), value, names, typeName);
}

}  // namespace

void from_json(const nlohmann::json& json, PurchaseInfo& info) {
  ReadEnum(json, "type", info.type, ProductTypes, "GameProductType");
  ReadEnum(json, "gameProduct", info.gameProduct, Products, "GameProductEnum");
  ReadEnum(json, "typeBuyProduct", info.typeBuyProduct, BuyTypes, "BuyProductType");
  ReadEnum(json, "behavior", info.behavior, Behaviors, "store product type");
  engine::ReadField(json, "productId", info.productId);
  engine::ReadField(json, "productIdIOS", info.productIdIOS);
  engine::ReadField(json, "cost", info.cost);
  engine::ReadField(json, "productTitle", info.productTitle);
  engine::ReadField(json, "productDescr", info.productDescr);
  engine::ReadField(json, "productValue", info.productValue);
  engine::ReadField(json, "productIcon", info.productIcon);
  // ShopManager looks entries up by this id, so it is required for WatchAds entries too. The iOS
  // id is not checked.
  if (info.productId.empty()) {
    throw nlohmann::json::other_error::create(501, "needs a productId", &FieldOrSelf(json, "productId"));
  }
}

void from_json(const nlohmann::json& json, PurchaseConfig& config) { engine::ReadField(json, "purchases", config.purchases); }

}  // namespace game
