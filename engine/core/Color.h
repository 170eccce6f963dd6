#pragma once
// An RGBA colour with float channels in [0, 1].

#include <glm/vec4.hpp>

namespace engine {

using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

// "#rrggbb" or "#rrggbbaa" (the hash optional); false when the text is not such a colour.
bool ParseHexColor(const char* text, Color& color);

}  // namespace engine
