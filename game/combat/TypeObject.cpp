/*
 * Maps object kinds to their names and reads them back from JSON, both through one table.
 */
#include "game/combat/TypeObject.h"

#include "game/core/ConfigJson.h"

namespace game {
namespace {

// A kind added to the enumeration needs a row here; without one, TypeObjectName falls back to its
// number.
constexpr EnumName<TypeObject> Names[] = {
    {TypeObject::None, "None"},         {TypeObject::Player, "Player"},     {TypeObject::AI, "AI"},
    {TypeObject::AiBonus, "AiBonus"},   {TypeObject::Money, "Money"},       {TypeObject::Bomb, "Bomb"},
    {TypeObject::Object_1, "Object_1"}, {TypeObject::Object_2, "Object_2"}, {TypeObject::Object_3, "Object_3"},
    {TypeObject::Object_4, "Object_4"}, {TypeObject::Object_5, "Object_5"}, {TypeObject::Object_6, "Object_6"},
    {TypeObject::Object_7, "Object_7"}, {TypeObject::Object_8, "Object_8"},
};

}  // namespace

std::string TypeObjectName(TypeObject type) {
  // NameOf gives an empty string for a value without a row, so 102 becomes "Object_3" and 50
  // becomes "50".
  const std::string name = NameOf(type, Names);
  return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

void from_json(const nlohmann::json& json, TypeObject& type) { EnumFromJson(json, type, Names, "TypeObject"); }

}  // namespace game
