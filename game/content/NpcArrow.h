#pragma once
// The off-screen arrow of the game scene: a flat orange chevron at the player's feet.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class NpcDetector;
}

namespace game::content {

// The detector on a new child of `parent`, with its arrow (hidden until a bot is off screen).
NpcDetector* BuildNpcDetector(engine::Scene& scene, engine::GameObject& parent);

}  // namespace game::content
