/*
 * Loads the list of fighter templates from JSON and looks entries up by kind.
 */
#include "game/combat/fighter/CharactersConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, CharactersInfo& info) {
  engine::ReadField(json, "TypeObject", info._typeObject);
  engine::ReadField(json, "ObjectCharacter", info._character);
}

void from_json(const nlohmann::json& json, CharactersConfig& config) {
  engine::ReadField(json, "CharactersInfo", config._charactersInfos);
}

const game::CharactersInfo* CharactersConfig::Find(game::TypeObject typeObject) const {
  for (const auto& info : _charactersInfos) {
    // The pointer leads into the vector, so it is valid only until the list is changed or loaded
    // again.
    if (info.TypeObject() == typeObject) return &info;
  }
  return nullptr;
}

}  // namespace game
