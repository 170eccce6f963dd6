/*
 * Reads the ads settings field by field, mapping underscored JSON keys to the members. The JSON
 * library finds from_json by argument-dependent lookup, so it has to stay in the namespace of
 * AdsConfig; a key renamed here must be renamed in the asset too.
 */
#include "game/services/ads/AdsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, AdsConfig& config) {
  engine::ReadField(json, "_timeBetweenAds", config.timeBetweenAds);
  engine::ReadField(json, "_minDp", config.minDp);
  engine::ReadField(json, "_screenDpi", config.screenDpi);
  engine::ReadField(json, "_bannerIdAndroid", config.bannerIdAndroid);
  engine::ReadField(json, "_interIdAndroid", config.interIdAndroid);
  engine::ReadField(json, "_rewardIdAndroid", config.rewardIdAndroid);
  engine::ReadField(json, "_bannerIdIos", config.bannerIdIos);
  engine::ReadField(json, "_interIdIos", config.interIdIos);
  engine::ReadField(json, "_rewardIdIos", config.rewardIdIos);
  engine::ReadField(json, "_msgSkipped", config.msgSkipped);
  engine::ReadField(json, "_msgError", config.msgError);
}

}  // namespace game
