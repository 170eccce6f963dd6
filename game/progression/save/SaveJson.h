#pragma once
// The JSON form of the save records. Writing gives one compact object with the members in
// declaration order and enumerations as integers. Reading keeps the default of a new record for
// every member the document lacks, and throws nlohmann::json::exception (naming the member) for a
// member of the wrong type; the daily quests are the exception: a damaged quest is dropped or
// mended with a warning, so it never costs the rest of the save.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/save/GameData.h"

namespace game {

std::string ToJsonText(const GameData& data);

void from_json(const nlohmann::json& json, GameData& data);
void from_json(const nlohmann::json& json, PlayerData& data);
void from_json(const nlohmann::json& json, UpgradeData& data);
void from_json(const nlohmann::json& json, DailyQuestInfoObject& data);

}  // namespace game
