#pragma once
// The catalogue of fighter templates, the asset "config/CharactersConfig": the arena builder
// makes the player from the first entry of kind Player, bots from the first of kind AI and
// bonus bots from the first of kind AiBonus.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/combat/TypeObject.h"

namespace game {

class CharactersInfo {
 public:
  CharactersInfo() = default;
  CharactersInfo(game::TypeObject typeObject, std::string objectCharacter)
      : _typeObject(typeObject), _character(std::move(objectCharacter)) {}

  game::TypeObject TypeObject() const { return _typeObject; }
  // The name of the fighter's template.
  const std::string& ObjectCharacter() const { return _character; }

  friend void from_json(const nlohmann::json& json, CharactersInfo& info);

 private:
  game::TypeObject _typeObject = game::TypeObject::None;
  std::string _character;
};

class CharactersConfig {
 public:
  static constexpr const char* AssetName = "config/CharactersConfig";

  const std::vector<game::CharactersInfo>& CharactersInfo() const { return _charactersInfos; }
  // The first entry of that kind, or nullptr.
  const game::CharactersInfo* Find(game::TypeObject typeObject) const;

  friend void from_json(const nlohmann::json& json, CharactersConfig& config);

 private:
  std::vector<game::CharactersInfo> _charactersInfos;
};

}  // namespace game
