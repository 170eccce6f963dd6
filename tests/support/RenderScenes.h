#pragma once
// Scenes and UI lists for render tests and benchmarks: a full arena level as the game will show
// it (island, sea, sky, fighters with weapons, obstacles, particles, name tags) and a busy HUD.

#include <glm/vec2.hpp>

#include "engine/scene/Scene.h"
#include "engine/ui/UiDrawList.h"

namespace test {

struct RenderLevelDef {
  float islandRadius = 15;
  int fighters = 10;
  int obstacles = 20;
  int particleSystems = 2;
  bool nameTags = true;
};

// Builds the level into `scene`, with a main camera where the game's play view puts it.
void BuildRenderLevel(engine::Scene& scene, const RenderLevelDef& def = {});
// About 40 quads (shapes, sprites, a progress bar, a clipped list) and 15 texts in Latin and
// Cyrillic, laid out for a window of `size` pixels.
engine::UiDrawList MakeHudList(glm::vec2 size);

}  // namespace test
