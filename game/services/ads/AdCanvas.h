#pragma once
// Builds the placeholder advertisement's own canvas, "AdCanvas", drawn above every screen.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// Draws above the screen manager's canvas and the toasts.
inline constexpr int AdCanvasSortOrder = 1000;

// A new, inactive "AdCanvas" under `parent`, carrying its FakeAdsPanel.
engine::GameObject* BuildAdCanvas(engine::Transform& parent);

}  // namespace game
