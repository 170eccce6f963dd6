/*
 * Asks whether to quit and holds the game clock meanwhile: it stops when the appear effect ends
 * and runs again as soon as hiding begins.
 */
#include "game/ui/ScreenMessageExit.h"

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "game/ui/GUIController.h"

namespace game {

void ScreenMessageExit::Awake() {
  BindButton(_closeButton.Get(), [this] { Close(); });
  BindButton(_noButton.Get(), [this] { Close(); });
  BindButton(_yesButton.Get(), [] { engine::Application::Quit(); });
}

// Depends on an appear effect that calls EndEffect, so with the None effect the clock keeps
// running.
void ScreenMessageExit::EndEffect() { engine::Time::SetTimeScale(0.0f); }

void ScreenMessageExit::OnHide() { engine::Time::SetTimeScale(1.0f); }

void ScreenMessageExit::Close() { GUIController::Instance().HideScreen<ScreenMessageExit>(); }

}  // namespace game
