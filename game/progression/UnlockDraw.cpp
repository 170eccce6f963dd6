/*
 * Drops weightless candidates before the shared weighted draw.
 */
#include "game/progression/UnlockDraw.h"

#include <algorithm>

namespace game {

int32_t DrawUnlock(std::vector<RandomUtility::RandomInfo> candidates) {
  const auto weightless = [](const RandomUtility::RandomInfo& info) { return info.OriginalChance() <= 0; };
  // If all weigh 0 the list stays whole; weights 5 and 0 leave just the 5.
  if (!std::all_of(candidates.begin(), candidates.end(), weightless)) {
    std::erase_if(candidates, weightless);
  }
  return RandomUtility::GenerateIdReward(candidates);
}

}  // namespace game
