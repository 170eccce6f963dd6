/*
 * Reads the bonus level and its rings of bots from JSON, and adds up the rings to get the kills
 * that win it.
 */
#include "game/arena/config/LevelBonusData.h"

#include <algorithm>

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

int LevelBonusData::KillsToWin() const {
  int total = 0;
  // Clamping each ring on its own keeps a negative count from cancelling another ring's bots: 3,
  // -2 and 4 give 7, not 5.
  for (const BonusesAiData& ring : _aiData) total += std::max(ring.CountAi(), 0);
  return total;
}

void from_json(const nlohmann::json& json, BonusesAiData& data) {
  ReadAssetName(json, "_aiConfig", data._aiConfig);
  engine::ReadField(json, "_countAi", data._countAi);
  engine::ReadField(json, "_radiusSpawn", data._radiusSpawn);
  engine::ReadField(json, "_waitStart", data._waitStart);
}

void from_json(const nlohmann::json& json, LevelBonusData& data) {
  engine::ReadField(json, "_radius", data._radius);
  engine::ReadField(json, "_aiData", data._aiData);
  engine::ReadField(json, "_reward", data._reward);
}

}  // namespace game
