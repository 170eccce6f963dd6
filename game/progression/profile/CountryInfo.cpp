/*
 * Reads a country's type and flag, and refuses a flag without bands so that a loaded country has
 * something to draw.
 */
#include "game/progression/profile/CountryInfo.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, CountryInfo& info) {
  engine::ReadField(json, "_typeCountry", info._typeCountry);
  engine::ReadField(json, "_countySprite", info._countySprite);
  if (info._countySprite.Bands().empty()) {
    throw nlohmann::json::other_error::create(501, "needs a _countySprite with at least one band", &json);
  }
}

}  // namespace game
