#pragma once
// The prize of a random unlock among the locked items of a collection: the shared weighted draw,
// except that an item of weight 0 is left out while any other has weight, so it cannot win even
// on a roll of exactly 0.

#include <cstdint>
#include <vector>

#include "game/core/RandomUtility.h"

namespace game {

// The winner's id; -1 when there are no candidates.
int32_t DrawUnlock(std::vector<RandomUtility::RandomInfo> candidates);

// The draw among a collection's locked catalogue entries, each weighted by its Chance and named
// by `typeOf`; -1 when none is locked.
template <class Info, class TypeOf>
int32_t DrawLocked(const std::vector<const Info*>& locked, TypeOf typeOf) {
  std::vector<RandomUtility::RandomInfo> candidates;
  for (const Info* info : locked) candidates.emplace_back(static_cast<int32_t>(typeOf(*info)), info->Chance());
  return DrawUnlock(std::move(candidates));
}

}  // namespace game
