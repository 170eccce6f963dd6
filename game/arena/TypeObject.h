#pragma once
// The kind of every fighter, obstacle and pickup; also the key of the template catalogues and
// the kind a damage receiver reports.

#include <cstdint>

namespace game {

enum class TypeObject : int32_t {
  None = 0,
  Player = 1,
  AI = 2,
  AiBonus = 3,
  Money = 10,
  Bomb = 20,
  Object_1 = 100,
  Object_2 = 101,
  Object_3 = 102,
  Object_4 = 103,
  Object_5 = 104,
  Object_6 = 105,
  Object_7 = 106,
  Object_8 = 107,
};

}  // namespace game
