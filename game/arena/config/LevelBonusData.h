#pragma once
// The bonus level that closes a location: rings of bonus bots around the arena centre on an
// island without obstacles.

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One ring of bonus bots sharing a configuration.
struct BonusesAiData {
 public:
  // Asset name of the AIConfig of every bot of the ring.
  const std::string& AiConfig() const { return _aiConfig; }
  // Bots in the ring; 0 or less means none.
  int32_t CountAi() const { return _countAi; }
  // Ring radius around the arena centre, world units.
  int32_t RadiusSpawn() const { return _radiusSpawn; }
  // Seconds each bot of the ring waits before it starts acting.
  float WaitStart() const { return _waitStart; }

  friend void from_json(const nlohmann::json& json, BonusesAiData& data);

 private:
  std::string _aiConfig;
  int32_t _countAi = 0;
  int32_t _radiusSpawn = 0;
  float _waitStart = 0;
};

struct LevelBonusData {
 public:
  float Radius() const { return _radius; }
  const std::vector<BonusesAiData>& AiData() const { return _aiData; }
  int32_t Reward() const { return _reward; }

  // Every bot of every ring; rings of 0 or fewer bots add none.
  int KillsToWin() const;

  friend void from_json(const nlohmann::json& json, LevelBonusData& data);

 private:
  float _radius = 10;
  std::vector<BonusesAiData> _aiData;
  int32_t _reward = 0;
};

}  // namespace game
