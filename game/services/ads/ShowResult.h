#pragma once
// How one rewarded video ended; only Finished grants its reward.

#include <cstdint>

namespace game {

enum class ShowResult : int32_t { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace game
