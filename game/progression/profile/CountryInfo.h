#pragma once
// One country a fighter can show: its type and its flag.

#include <nlohmann/json_fwd.hpp>

#include "game/progression/profile/FlagSprite.h"
#include "game/progression/profile/TypeCountryEnum.h"

namespace game {

struct CountryInfo {
 public:
  TypeCountryEnum TypeCountry() const { return _typeCountry; }
  // Has at least one band once loaded.
  const FlagSprite& CountySprite() const { return _countySprite; }

  friend void from_json(const nlohmann::json& json, CountryInfo& info);

 private:
  TypeCountryEnum _typeCountry = TypeCountryEnum::country1;
  FlagSprite _countySprite;
};

}  // namespace game
