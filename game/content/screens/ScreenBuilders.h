#pragma once
// The code-built screens: the game scene's canvas with its screen manager and the screen
// templates it creates, and the loading scene's bar.

namespace engine {
class Scene;
}

namespace game {

// Registers one template per screen of the game scene, named after its screen class.
void RegisterScreenTemplates();
// The root canvas of the game scene with its GUIController, which builds every screen (hidden)
// at its first frame.
void BuildScreenCanvas(engine::Scene& scene);
// The loading scene's canvas with the ScreenLoadingScene bar and its percentage.
void BuildLoadingScreen(engine::Scene& scene);

}  // namespace game
