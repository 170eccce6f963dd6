#pragma once
// The asset "config/ProfileConfig": the rivals' names and countries. Names are dictionary keys,
// so a rival's name can differ by language.
// Name entry p is always shown with country entry p, so only as many names as there are
// countries ever appear.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/profile/CountryInfo.h"

namespace game {

struct ProfileConfig {
 public:
  static constexpr const char* AssetName = "config/ProfileConfig";

  const std::vector<std::string>& NameStrings() const { return _nameStrings; }
  const std::vector<CountryInfo>& CountyInfos() const { return _countyInfos; }
  // The first country1 entry: the player's flag; nullptr when there is none.
  const CountryInfo* PlayerCountry() const;

  // Loading refuses an asset without a country1 entry or with fewer names than countries.
  friend void from_json(const nlohmann::json& json, ProfileConfig& config);

 private:
  std::vector<std::string> _nameStrings;
  std::vector<CountryInfo> _countyInfos;
};

}  // namespace game
