#pragma once
// The states of a bot's state machine; saved and dumped as their integer values.

#include <cstdint>

namespace game {

enum class EnemyStateType : int32_t { Idle = 0, Move = 1, Chase = 2, Attack = 3, Death = 4, EndGame = 5 };

inline constexpr int EnemyStateTypeCount = 6;

// The member's name ("Idle" ... "EndGame"), or "?" outside the enumeration.
const char* EnemyStateTypeName(EnemyStateType type);

}  // namespace game
