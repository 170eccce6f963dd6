#pragma once
// The authored first-run record, the asset "config/DefaultProfile".

#include <nlohmann/json_fwd.hpp>

#include "game/progression/save/GameData.h"

namespace game {

struct DefaultProfile {
  static constexpr const char* AssetName = "config/DefaultProfile";

  GameData profileData;
};

void from_json(const nlohmann::json& json, DefaultProfile& profile);

}  // namespace game
