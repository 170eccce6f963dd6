/*
 * Asks whether to quit and freezes game time meanwhile. The no and close buttons and the back key
 * all end in Close, whose hiding leads to OnHide.
 */
#include "game/ui/screens/ScreenMessageExit.h"

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"

namespace game {

void ScreenMessageExit::Awake() {
  BindButton(_closeButton.Get(), [this] { Close(); });
  BindButton(_noButton.Get(), [this] { Close(); });
  BindButton(_yesButton.Get(), [] { engine::Application::Quit(); });
}

void ScreenMessageExit::EndEffect() {
  PlayUiSound(_openScreenAudioClip);
  engine::Time::SetTimeScale(0.0f);
}

// Sets the scale to 1 outright rather than restoring an earlier value.
void ScreenMessageExit::OnHide() { engine::Time::SetTimeScale(1.0f); }

void ScreenMessageExit::Close() {
  PlayUiSound(_buttonClickAudioClip);
  GUIController::Instance().HideScreen<ScreenMessageExit>();
}

}  // namespace game
