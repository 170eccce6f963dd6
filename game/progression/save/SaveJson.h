#pragma once
// The JSON form of the save records. Writing gives one compact object with the members in
// declaration order and enumerations as integers. Reading keeps the default of a new record for
// every member the document lacks, and replaces a member of the wrong type or out of range (see
// engine/core/LenientReader.h), adding one warning per replaced member.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/save/GameData.h"

namespace game {

std::string ToJsonText(const GameData& data);

// `path` is where the record sits in its document, for the warnings.
GameData ReadGameData(const nlohmann::json& document, std::vector<std::string>& warnings, const std::string& path = {});

}  // namespace game
