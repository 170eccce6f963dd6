#pragma once
// The host of the privacy-policy window, in the first scene: once the policy has been accepted
// ("PrivacyPolicyAccepted" is 1) it moves straight on to the next scene; otherwise it shows the
// window at its first frame and moves on when OK is tapped, remembering the answer.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/widgets/PolicyPopupConfig.h"

namespace game {

class PolicyView;

class PolicyPopup final : public engine::Component {
 public:
  void SetView(PolicyView* view) { _view = view; }
  void SetNextScene(std::string name) { _nextScene = std::move(name); }
  void SetConfig(const PolicyPopupConfig& config) { _config = config; }

  static bool IsAccepted();
  // The policy document as a file address, from the game's assets.
  std::string PolicyUrl() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Accept();
  void LoadNextScene();

  engine::Ref<PolicyView> _view;
  std::string _nextScene;
  PolicyPopupConfig _config;
  bool _leaving = false;
};

}  // namespace game
