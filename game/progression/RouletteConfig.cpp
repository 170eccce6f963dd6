/*
 * Reads the wheel's segments from JSON and throws on a negative prize or weight, or on fewer than
 * two segments.
 */
#include "game/progression/RouletteConfig.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace game {

namespace {

[[noreturn]] void Refuse(const nlohmann::json& json, const std::string& message) {
  throw nlohmann::json::other_error::create(501, message, &json);
}

}  // namespace

void from_json(const nlohmann::json& json, RewardInfoRoulette& info) {
  engine::ReadField(json, "_reward", info.Reward);
  engine::ReadField(json, "_change", info.Change);
  if (info.Reward < 0) Refuse(json, "_reward: a prize cannot be negative");
  // Zero is accepted: a segment of weight 0 stays on the wheel, but the draw passes over it.
  if (info.Change < 0) Refuse(json, "_change: a weight cannot be negative");
}

void from_json(const nlohmann::json& json, RouletteConfig& config) {
  engine::ReadField(json, "_rewards", config.Rewards);
  if (config.Rewards.size() < 2) Refuse(json, "_rewards: the wheel needs at least two segments");
}

}  // namespace game
