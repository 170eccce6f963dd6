/*
 * Turns the two buttons into outcomes: accepting waits and then reports success, declining reports
 * failure and opens the fail screen; both end by hiding this screen.
 */
#include "game/ui/ScreenExtraLife.h"

#include "game/ui/GUIController.h"
#include "game/ui/ScreenFail.h"

namespace game {

void ScreenExtraLife::Awake() {
  BindButton(_yesButton.Get(), [this] { Watch(); });
  BindButton(_noButton.Get(), [this] { Skip(); });
}

void ScreenExtraLife::Watch() {
  if (IsRoutineRunning(_video)) return;
  _video = StartRoutine(PlayPlaceholderVideo());
}

void ScreenExtraLife::Skip() {
  // Stops the wait first, so a declined offer cannot report success afterwards.
  StopRoutine(_video);
  if (OnFail) OnFail();
  auto& gui = GUIController::Instance();
  gui.ShowScreen<ScreenFail>(false);
  gui.HideScreen(this);
}

engine::Routine ScreenExtraLife::PlayPlaceholderVideo() {
  co_await engine::SecondsRealtime(PlaceholderVideoSeconds);
  if (OnSuccessWatch) OnSuccessWatch();
  GUIController::Instance().HideScreen(this);
}

}  // namespace game
