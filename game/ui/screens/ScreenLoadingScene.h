#pragma once
// The "loading" scene's bar: loads the game scene asynchronously and shows the real progress
// over the first part of the bar, which the game scene's fake loading continues.

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/SceneNames.h"

namespace game {

class ScreenLoadingScene final : public engine::Component {
 public:
  static constexpr const char* GAME_SCENE_NAME = scenes::Game;

  void SetHelperGameValue(float value) { _helperGameValue = value; }
  void SetProgressSlider(engine::Slider* slider) { _progressSlider = slider; }
  void SetLoadingPercentsText(engine::Text* text) { _loadingPercentsText = text; }
  // The bar's fill, 0 to the share of the real load.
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
  engine::Ref<engine::Slider> _progressSlider;
  engine::Ref<engine::Text> _loadingPercentsText;
  std::shared_ptr<const engine::AsyncOperation> _asyncLoad;
};

}  // namespace game
