#include "game/progression/save/DefaultProfile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/progression/save/SaveJson.h"

namespace game {

void from_json(const nlohmann::json& json, DefaultProfile& profile) {
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &json);
  const auto it = json.find("profileData");
  if (it == json.end()) return;
  if (!it->is_object()) throw nlohmann::json::type_error::create(302, "profileData: expected an object", &*it);
  // The first-run record is read as a save is, so an authored slip (an upgrade at level 0) is
  // mended the same way, with a warning naming the asset.
  std::vector<std::string> warnings;
  profile.profileData = ReadGameData(*it, warnings, "/profileData");
  const std::string file = engine::Resources::PathOf(DefaultProfile::AssetName).string();
  for (const std::string& warning : warnings) engine::Log::Warning(file + ": " + warning);
}

}  // namespace game
