#pragma once
// The names of the game's scenes, in the order a run meets them. The scene manager, the dump's
// `scene` field and the automation see these names, so they stay as they are.

namespace game::scenes {

// The privacy-policy window, shown until the policy is accepted.
inline constexpr const char* Policy = "policy";
// The bootstrap: the process-wide services, then straight on to the loading scene.
inline constexpr const char* Boot = "boot";
// The loading bar between levels; every change of level passes through it.
inline constexpr const char* Loading = "loading";
// The one scene that holds the menu and the arena.
inline constexpr const char* Game = "game_universal";

}  // namespace game::scenes
