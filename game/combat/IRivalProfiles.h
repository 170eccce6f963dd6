#pragma once
// The rival names and flags shown on the fighters' name tags, by spawn index (0: the player).

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace game {

class IRivalProfiles {
 public:
  virtual ~IRivalProfiles() = default;
  virtual std::string GetRandomName(int index) const = 0;
  // The flag as horizontal bands, top band first.
  virtual std::vector<engine::Color> GetRandomCountry(int index) const = 0;
};

}  // namespace game
