#pragma once
// The prize wheel's pictures: the wheel of `segments` coloured wedges (wedge k centred at
// WedgeAngle(k), clockwise from the top) and the sun rays that turn behind it.

#include <string>

namespace game::kit {

// Registers "prize_wheel_<segments>" and "wheel_rays" once; answers the wheel's sprite name.
std::string RegisterWheelArt(int segments);
// The centre of wedge k in radians, counter-clockwise from the x axis, as the canvas's y is up.
float WedgeAngle(int k, int segments);

}  // namespace game::kit
