#pragma once
// The asset "config/LevelConfig": every location in play order, and the rule that turns the
// saved level index into a location, a level and a world look.

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/arena/LevelSelection.h"
#include "game/arena/config/LevelInforationData.h"

namespace game {

struct LevelConfig {
 public:
  static constexpr const char* AssetName = "config/LevelConfig";

  const std::vector<game::LevelInforationData>& LevelInforationData() const { return _levelInforationData; }

  // The level of saved index `idLevel` (0 for the first level). Each location takes its normal
  // levels and then its bonus level; past the last location its levels repeat forever, each
  // repetition with the next world look. A negative index counts as 0; nothing is selected
  // only when there are no locations.
  std::optional<LevelSelection> Select(int idLevel) const;

  friend void from_json(const nlohmann::json& json, LevelConfig& config);

 private:
  std::vector<game::LevelInforationData> _levelInforationData;
};

}  // namespace game
