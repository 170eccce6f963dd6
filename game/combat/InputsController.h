#pragma once
// Reads the player's steering (the joystick's axes) for the player's fighter.

#include "engine/scene/Component.h"

namespace game {

class InputsController final : public engine::Component {};

}  // namespace game
