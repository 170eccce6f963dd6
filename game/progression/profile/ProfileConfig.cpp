/*
 * Loads the name and country lists and checks what ProfileController relies on: a flag for the
 * player and a name for each country entry.
 */
#include "game/progression/profile/ProfileConfig.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {
namespace {

[[noreturn]] void Refuse(const nlohmann::json& at, const std::string& problem) {
  throw nlohmann::json::other_error::create(501, problem, &at);
}

}  // namespace

const CountryInfo* ProfileConfig::PlayerCountry() const {
  for (const CountryInfo& info : _countyInfos) {
    if (info.TypeCountry() == TypeCountryEnum::country1) return &info;
  }
  return nullptr;
}

void from_json(const nlohmann::json& json, ProfileConfig& config) {
  engine::ReadField(json, "_nameStrings", config._nameStrings);
  engine::ReadField(json, "_countyInfos", config._countyInfos);
  if (!config.PlayerCountry()) Refuse(FieldOrSelf(json, "_countyInfos"), "needs a country1 entry, the player's flag");
  // One shuffled index serves both lists: with 25 countries and 24 names, entry 24 would have a
  // flag but no name. Surplus names are accepted.
  if (config._nameStrings.size() < config._countyInfos.size()) {
    Refuse(FieldOrSelf(json, "_nameStrings"),
           "needs at least as many names as there are countries (" + std::to_string(config._countyInfos.size()) + ")");
  }
}

}  // namespace game
