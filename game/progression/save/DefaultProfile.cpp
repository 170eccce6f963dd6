#include "game/progression/save/DefaultProfile.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "game/progression/save/SaveJson.h"

namespace game {

void from_json(const nlohmann::json& json, DefaultProfile& profile) {
  engine::ReadField(json, "profileData", profile.profileData);
}

}  // namespace game
