/*
 * Ties the world looks to their JSON names and steps through them in a circle.
 */
#include "game/arena/config/TypeLevelEnum.h"

#include "game/core/ConfigJson.h"

namespace game {
namespace {

constexpr EnumName<TypeLevelEnum> Names[] = {
    {TypeLevelEnum::Loc1, "Loc1"}, {TypeLevelEnum::Loc2, "Loc2"}, {TypeLevelEnum::Loc3, "Loc3"},
    {TypeLevelEnum::Loc4, "Loc4"}, {TypeLevelEnum::Loc5, "Loc5"},
};

}  // namespace

TypeLevelEnum NextLook(TypeLevelEnum look, int steps) {
  // The remainder of a negative `steps` is negative, so the count is added before the last one:
  // Loc1 with -1 gives (0 - 1 + 5) % 5 = 4, which is Loc5.
  const int index = (static_cast<int>(look) + steps % LevelLookCount + LevelLookCount) % LevelLookCount;
  return static_cast<TypeLevelEnum>(index);
}

std::string TypeLevelName(TypeLevelEnum look) { return NameOf(look, Names); }

void from_json(const nlohmann::json& json, TypeLevelEnum& look) { EnumFromJson(json, look, Names, "TypeLevelEnum"); }

}  // namespace game
