#pragma once
// The kind of every fighter, obstacle and pickup; also the key of the template catalogues and
// the kind a damage receiver reports.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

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

// "Object_3" for TypeObject::Object_3; the number as text for a value outside the enumeration.
std::string TypeObjectName(TypeObject type);

void from_json(const nlohmann::json& json, TypeObject& type);

}  // namespace game
