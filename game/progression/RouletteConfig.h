#pragma once
// The prize wheel's segments, the asset "config/RouletteConfig": segment i of the wheel screen
// shows and pays entry i.

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One segment of the wheel.
struct RewardInfoRoulette {
  int32_t Reward = 0;  // coins paid when this segment wins
  float Change = 0;    // relative weight in the draw
};

struct RouletteConfig {
  static constexpr const char* AssetName = "config/RouletteConfig";

  std::vector<RewardInfoRoulette> Rewards;
};

void from_json(const nlohmann::json& json, RewardInfoRoulette& info);
// Refuses a wheel without segments, a negative prize or a negative weight: the draw and the
// screen rely on them.
void from_json(const nlohmann::json& json, RouletteConfig& config);

}  // namespace game
