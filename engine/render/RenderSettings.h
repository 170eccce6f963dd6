#pragma once
// The look of a scene's world beyond its objects: ambient light, fog toward the horizon, the sky
// (gradient, sun glow, clouds) and the sea around the island. Each world look of the game is one Environment.

#include "engine/core/Color.h"
#include "engine/render/NameTagLayout.h"
#include "engine/scene/Scene.h"

namespace engine {

struct Environment {
  Color ambient{0.45f, 0.5f, 0.6f, 1.0f};
  Color skyTop{0.25f, 0.5f, 0.9f, 1.0f};
  Color skyHorizon{0.75f, 0.88f, 1.0f, 1.0f};
  // Clouds drifting over the sky; a cover of 0 leaves it clear, 1 overcast.
  Color cloudColor{1.0f, 1.0f, 1.0f, 1.0f};
  float cloudCover = 0.4f;
  // Linear fog by distance from the camera, world units; fogEnd <= fogStart turns it off.
  Color fogColor{0.75f, 0.88f, 1.0f, 1.0f};
  float fogStart = 30.0f;
  float fogEnd = 120.0f;
  bool seaEnabled = true;
  Color seaColor{0.15f, 0.5f, 0.75f, 1.0f};
  float seaLevel = -0.6f;    // world height of the sea surface
  float seaRadius = 400.0f;  // reaches past the fog so its edge is never seen
};

class RenderSettings final : public SceneSystem {
 public:
  explicit RenderSettings(Scene&) {}

  const Environment& GetEnvironment() const { return _environment; }
  Environment& GetEnvironment() { return _environment; }
  void SetEnvironment(const Environment& environment) { _environment = environment; }
  const NameTagStyle& GetNameTagStyle() const { return _nameTagStyle; }
  void SetNameTagStyle(const NameTagStyle& style) { _nameTagStyle = style; }

 private:
  Environment _environment;
  NameTagStyle _nameTagStyle;
};

}  // namespace engine
