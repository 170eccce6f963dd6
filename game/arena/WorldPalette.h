#pragma once
// The colours of one world look: the island's ground and cliffs, and the sea, sky, clouds, fog
// and ambient light that the renderer's Environment takes.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/render/RenderSettings.h"

namespace game {

struct WorldPalette {
 public:
  const engine::Color& Ground() const { return _ground; }
  const engine::Color& Cliff() const { return _cliff; }
  const engine::Color& Sea() const { return _sea; }
  const engine::Color& SkyTop() const { return _skyTop; }
  const engine::Color& SkyHorizon() const { return _skyHorizon; }
  const engine::Color& Fog() const { return _fog; }
  const engine::Color& Ambient() const { return _ambient; }

  // The renderer's defaults with this look's colours; ground and cliff belong to the island.
  engine::Environment ToEnvironment() const;

  friend void from_json(const nlohmann::json& json, WorldPalette& palette);

 private:
  engine::Color _ground{0.44f, 0.75f, 0.29f, 1};
  engine::Color _cliff{0.54f, 0.42f, 0.29f, 1};
  engine::Color _sea = engine::Environment{}.seaColor;
  engine::Color _skyTop = engine::Environment{}.skyTop;
  engine::Color _skyHorizon = engine::Environment{}.skyHorizon;
  engine::Color _fog = engine::Environment{}.fogColor;
  engine::Color _ambient = engine::Environment{}.ambient;
  engine::Color _clouds = engine::Environment{}.cloudColor;
  float _cloudCover = engine::Environment{}.cloudCover;
};

}  // namespace game
