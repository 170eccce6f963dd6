#pragma once
// Clips the drawing and the hit area of its children to its own rect (the bounding box in window
// pixels, so a rotated mask clips to its bounds).

#include "engine/scene/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
