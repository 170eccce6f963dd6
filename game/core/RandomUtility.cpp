/*
 * Scales the weights to percentages, builds running totals from them, and picks the first
 * candidate whose total reaches the roll.
 */
#include "game/core/RandomUtility.h"

namespace game {

int32_t RandomUtility::GenerateIdReward(std::vector<RandomInfo>& candidates) {
  return PickByRoll(candidates, engine::Random::Value() * 100.0f);
}

int32_t RandomUtility::PickByRoll(std::vector<RandomInfo>& candidates, float roll) {
  if (candidates.empty()) return -1;
  float sum = 0;
  for (const auto& candidate : candidates) sum += candidate._originalChance;
  const bool equalShares = sum <= 0;
  float runningTotal = 0;
  for (auto& candidate : candidates) {
    // Weights 1 and 3 become 25 and 75 with totals 25 and 100, so a roll of 30 picks the second
    // and exactly 25 the first.
    candidate._originalChance = equalShares ? 100.0f / static_cast<float>(candidates.size())
                                            : 100.0f / sum * candidate._originalChance;
    candidate._chanceOffset = runningTotal + candidate._originalChance;
    runningTotal = candidate._chanceOffset;
  }
  for (const auto& candidate : candidates) {
    if (candidate._chanceOffset >= roll) return candidate._id;
  }
  return candidates.back()._id;  // rounding left the last total just under the roll
}

}  // namespace game
