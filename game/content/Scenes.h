#pragma once
// The game's scenes, registered by name with the scene manager: "policy" (the privacy-policy
// window, shown until the policy is accepted), "boot" (with the bootstrap), "loading" and
// "game_universal".

namespace engine {
class Engine;
}

namespace game {

inline constexpr const char* FirstSceneName = "boot";

void RegisterScenes();
// How every run starts once its assets are declared: the stock sounds and the scenes
// registered, the policy scene loaded (it moves on to "boot").
void StartFirstScene(engine::Engine& engine);

}  // namespace game
