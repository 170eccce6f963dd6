#pragma once
// The two upgrades the player buys: movement speed and weapon length; saved as integers.

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace game {

enum class TypeUpgradeEnum : int32_t { Speed = 0, Length = 1 };

// Every upgrade, in value order.
inline constexpr TypeUpgradeEnum EveryUpgrade[] = {TypeUpgradeEnum::Speed, TypeUpgradeEnum::Length};

// An asset names the value ("Speed") or gives its number; anything else is refused with the field's path.
void from_json(const nlohmann::json& json, TypeUpgradeEnum& value);

}  // namespace game
