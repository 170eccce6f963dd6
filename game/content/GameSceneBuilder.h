#pragma once
// Builds the scene "game_universal": the session with its per-level controllers, the menu
// starter, the screens and the services that live in it.

namespace engine {
class Scene;
}

namespace game {

void BuildGameScene(engine::Scene& scene);

}  // namespace game
