#pragma once
// The bootstrap: once per run, when the first scene is built, it brings up the save data, the
// game state, the purchase catalogue and the analytics, and the logging and screen settings.
// A copy in a scene loaded later finds the game state awake and does nothing.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/core/StateGameEnum.h"

namespace engine {
class Scene;
}

namespace game {

struct DefaultProfile;
struct PurchaseConfig;

class ManagersCreator final : public engine::Component {
 public:
  // Authored in the scene.
  bool isDebug = true;                               // the development flag for the game state
  StateGameEnum curStateGame = StateGameEnum::Menu;  // the start state of development builds
  const engine::AudioClip* musicAudioClip = nullptr;
  float musicValue = 0;
  std::string profileName = "MainProfile";
  bool clearProfile = false;  // development: start from the default profile, wipe the store
  const DefaultProfile* defaultProfile = nullptr;
  const PurchaseConfig* purchaseConfig = nullptr;

  const std::string& ProfileName() const { return profileName; }

  // The bootstrap as the game's scenes author it: the synthesized tune as the music.
  static ManagersCreator* AddTo(engine::Scene& scene);

 protected:
  void Awake() override;
};

}  // namespace game
