#pragma once
// The weighted draw behind the weapon and skin unlocks and the prize wheel, and an in-place
// shuffle, both on the game's one seeded generator.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

class RandomUtility {
 public:
  // One candidate of a weighted draw; the draw overwrites the weight with its share in percent.
  class RandomInfo {
   public:
    RandomInfo(int32_t id, float originalChance, float chanceOffset = 0)
        : _id(id), _originalChance(originalChance), _chanceOffset(chanceOffset) {}
    int32_t Id() const { return _id; }
    float OriginalChance() const { return _originalChance; }
    float ChanceOffset() const { return _chanceOffset; }

   private:
    friend class RandomUtility;
    int32_t _id;
    float _originalChance;
    float _chanceOffset;
  };

  // The id of the winner. An empty list answers -1; weights summing to 0 give everyone an
  // equal share rather than dividing by zero.
  static int32_t GenerateIdReward(std::vector<RandomInfo>& candidates);
  // The same draw with the roll (0..100) given, so callers and tests can see the rule.
  static int32_t PickByRoll(std::vector<RandomInfo>& candidates, float roll);

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto j = static_cast<size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(items.size())));
      std::swap(items[i], items[j]);
    }
  }
};

}  // namespace game
