/*
 * Loads the game scene in the background while a bar and a percentage label follow it. Load sets
 * the scale and the operation, and Update then turns the operation's progress into a bar value
 * each frame: half loaded with a share of 0.4 gives 0.2, shown as "20%".
 */
#include "game/ui/screens/ScreenLoadingScene.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace game {

void ScreenLoadingScene::Start() {
  engine::Log::Info("LoadingScene start");
  StartRoutine(Load());
}

void ScreenLoadingScene::Update() {
  if (_asyncLoad) SetProgress(_helperValue * _asyncLoad->Progress());
}

void ScreenLoadingScene::SetProgress(float value) {
  // The empty-text test lets the first 0 through: _progress already starts at 0, so comparing
  // values alone would leave the label unwritten.
  if (value == _progress && !_percentText.empty()) return;  // called every frame while loading
  _progress = value;
  // Seven significant digits and no trailing zeros, as the general number format prints a float.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(value * 100.0f));
  _percentText = text;
  if (engine::Slider* slider = _progressSlider.Get()) slider->SetValue(value);
  if (engine::Text* label = _loadingPercentsText.Get()) label->SetText(_percentText);
}

engine::Routine ScreenLoadingScene::Load() {
  co_await engine::NextFrame();
  GameManager::Instance().RestoreMenu();
  SetProgress(0);
  _helperValue = _helperGameValue;
  _asyncLoad = engine::Engine::Current().Scenes().LoadSceneAsync(GAME_SCENE_NAME);
  co_await engine::Until([this] { return _asyncLoad->IsDone(); });
  engine::Log::Info("LoadingScene: finish loading");
  // Fills the share exactly, since Update stops reporting once the operation is released.
  SetProgress(_helperValue);
  _asyncLoad.reset();
}

}  // namespace game
