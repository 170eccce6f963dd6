/*
 * Looks up products by exact id and reads them from JSON, refusing an entry that lacks any of its
 * three fields.
 */
#include "game/services/store/LocalStoreConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

const LocalStoreProduct* LocalStoreConfig::Find(const std::string& productId) const {
  for (const LocalStoreProduct& product : products) {
    // The first match wins for a repeated id, and the pointer lasts only while the vector is
    // unchanged.
    if (product.productId == productId) return &product;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, LocalStoreProduct& product) {
  engine::ReadField(json, "productId", product.productId);
  engine::ReadField(json, "titleKey", product.titleKey);
  engine::ReadField(json, "price", product.price);
  for (const char* key : {"productId", "titleKey", "price"}) {
    // An empty price is refused like an absent one, with "needs a price" in the error.
    if (!json.contains(key) || json.at(key).get<std::string>().empty()) {
      throw nlohmann::json::other_error::create(501, std::string("needs a ") + key, &json);
    }
  }
}

void from_json(const nlohmann::json& json, LocalStoreConfig& config) { engine::ReadField(json, "products", config.products); }

}  // namespace game
