#pragma once
// The asset "config/ProfileConfig": the rivals' names and countries. Names are text keys; the
// asset carries their English and Russian texts itself (and the player's, "name_player").
// Name entry p is always shown with country entry p, so only as many names as there are
// countries ever appear.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/CountryInfo.h"
#include "game/progression/LocalizedText.h"

namespace game {

struct ProfileConfig {
 public:
  static constexpr const char* AssetName = "config/ProfileConfig";

  const std::vector<std::string>& NameStrings() const { return _nameStrings; }
  const std::vector<CountryInfo>& CountyInfos() const { return _countyInfos; }
  // The text of a key, or nullptr when the asset has none.
  const LocalizedText* FindText(const std::string& key) const;
  // The first country1 entry: the player's flag; nullptr when there is none.
  const CountryInfo* PlayerCountry() const;

  // Loading refuses an asset without a country1 entry, with fewer names than countries, or
  // with a name key that has no text.
  friend void from_json(const nlohmann::json& json, ProfileConfig& config);

 private:
  std::vector<std::string> _nameStrings;
  std::vector<CountryInfo> _countyInfos;
  std::map<std::string, LocalizedText> _texts;
};

}  // namespace game
