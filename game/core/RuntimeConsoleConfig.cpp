/*
 * Fills the developer options from JSON, one engine::ReadField call per member, under keys spelled
 * exactly like the members.
 */
#include "game/core/RuntimeConsoleConfig.h"

#include "engine/core/JsonFields.h"

namespace game {

void from_json(const nlohmann::json& json, RuntimeConsoleConfig& config) {
  engine::ReadField(json, "DisableLogs", config.DisableLogs);
  engine::ReadField(json, "DisableAds", config.DisableAds);
  engine::ReadField(json, "FakeAds", config.FakeAds);
  engine::ReadField(json, "UnlockAll", config.UnlockAll);
}

}  // namespace game
