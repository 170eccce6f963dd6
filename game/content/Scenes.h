#pragma once
// The game's scenes (named in game/core/SceneNames.h), registered with the scene manager.

namespace engine {
class Engine;
}

namespace game {

void RegisterScenes();
// How every run starts once its assets are declared: the stock sounds and the scenes
// registered, the policy scene loaded (it moves on to the bootstrap).
void StartFirstScene(engine::Engine& engine);

}  // namespace game
