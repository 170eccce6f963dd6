#include "game/content/screens/WheelArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Color.h"
#include "engine/render/SpriteLibrary.h"

namespace game::kit {

namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;
constexpr int Bulbs = 16;

const engine::Color WedgeColors[] = {{0.55f, 0.20f, 0.75f, 1},
                                     {0.95f, 0.35f, 0.25f, 1},
                                     {0.15f, 0.60f, 0.85f, 1},
                                     {0.98f, 0.62f, 0.12f, 1}};
const engine::Color Rim{0.55f, 0.32f, 0.06f, 1};
const engine::Color Gold{1.0f, 0.80f, 0.20f, 1};
const engine::Color Bulb{1.0f, 0.97f, 0.80f, 1};
const engine::Color Divider{1.0f, 0.95f, 0.85f, 1};
const engine::Color Clear{1, 1, 1, 0};

// Angle from the top, clockwise, in [0, 1) turns.
float TurnsFromTop(glm::vec2 p) {
  float turns = std::atan2(p.x, p.y) / Tau;
  return turns < 0 ? turns + 1.0f : turns;
}

engine::Color PaintWheel(glm::vec2 p, int segments) {
  const float r = glm::length(p);
  if (r > 1.0f) return Clear;
  if (r < 0.16f) return r < 0.12f ? Gold : Rim;
  if (r > 0.88f) {
    // Bulbs sit on the rim between the wedges' edges.
    const float bulbTurns = std::round(TurnsFromTop(p) * Bulbs - 0.5f) + 0.5f;
    const float angle = bulbTurns / Bulbs * Tau;
    const glm::vec2 bulb = 0.94f * glm::vec2(std::sin(angle), std::cos(angle));
    return glm::length(p - bulb) < 0.035f ? Bulb : Rim;
  }
  if (r > 0.85f) return Gold;
  // Wedge k is centred on its own segment, so the edges lie half a wedge away from the centres.
  const float position = TurnsFromTop(p) * static_cast<float>(segments) + 0.5f;
  const float edge = std::abs(position - std::round(position)) * Tau / static_cast<float>(segments) * r;
  if (edge < 0.012f) return Divider;
  const int k = static_cast<int>(std::floor(position)) % segments;
  const engine::Color& color = WedgeColors[k % std::size(WedgeColors)];
  // A little shading towards the hub gives the flat wheel some depth.
  const float shade = 0.78f + 0.22f * r;
  return {color.r * shade, color.g * shade, color.b * shade, 1};
}

// Sixteen soft rays that fade out towards the edge; only the outer part shows around the wheel.
engine::Color PaintRays(glm::vec2 p) {
  const float r = glm::length(p);
  if (r > 1.0f) return Clear;
  const float angle = std::atan2(p.y, p.x);
  const bool ray = std::cos(angle * 8.0f) > 0.35f;
  const float alpha = ray ? 0.55f * std::min(1.0f, (1.0f - r) / 0.3f) : 0.0f;
  return {1.0f, 0.88f, 0.45f, alpha};
}

}  // namespace

float WedgeAngle(int k, int segments) {
  return std::numbers::pi_v<float> * 0.5f - Tau * static_cast<float>(k) / static_cast<float>(segments);
}

std::string RegisterWheelArt(int segments) {
  const std::string wheel = "prize_wheel_" + std::to_string(segments);
  // A registration repaints the renderer's whole sprite atlas: once per run.
  if (!engine::SpriteLibrary::Has(wheel)) {
    engine::SpriteLibrary::Register(wheel, [segments](glm::vec2 p) { return PaintWheel(p, segments); });
  }
  if (!engine::SpriteLibrary::Has("wheel_rays")) engine::SpriteLibrary::Register("wheel_rays", PaintRays);
  return wheel;
}

}  // namespace game::kit
