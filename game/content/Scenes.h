#pragma once
// The game's scenes, registered by name with the scene manager: "boot" (the first scene,
// with the bootstrap), "loading" and "game_universal".

namespace game {

inline constexpr const char* FirstSceneName = "boot";

void RegisterScenes();

}  // namespace game
