#pragma once
// The "loading" scene's bar: loads the game scene asynchronously and shows the real progress
// over the first part of the bar, which the game scene's fake loading continues.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"

namespace game {

class ScreenLoadingScene final : public engine::Component {
 public:
  static constexpr const char* GAME_SCENE_NAME = "game_universal";

  void SetHelperGameValue(float value) { _helperGameValue = value; }
  float Progress() const { return _progress; }
  // The percentage label's text, "0%" to "40%" with the default share.
  const std::string& PercentText() const { return _percentText; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine Load();
  void SetProgress(float value);

  float _helperGameValue = 0.4f;  // the share of the bar that the real load covers
  float _helperValue = 0;
  float _progress = 0;
  std::string _percentText;
  std::shared_ptr<const engine::AsyncOperation> _asyncLoad;
};

}  // namespace game
