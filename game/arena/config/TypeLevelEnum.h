#pragma once
// The world look of a location. There are exactly five; levels past the end of the authored
// list step through them in turn.

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class TypeLevelEnum : int32_t { Loc1 = 0, Loc2 = 1, Loc3 = 2, Loc4 = 3, Loc5 = 4 };

inline constexpr int LevelLookCount = 5;

// The look `steps` places after `look`, wrapping round after Loc5 (and before Loc1).
TypeLevelEnum NextLook(TypeLevelEnum look, int steps);

std::string TypeLevelName(TypeLevelEnum look);

void from_json(const nlohmann::json& json, TypeLevelEnum& look);

}  // namespace game
