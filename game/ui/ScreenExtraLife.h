#pragma once
// The offer of one extra life for a rewarded video after the player's death.

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenExtraLife final : public GUIScreen {
 public:
  // Seconds of real time the stand-in for the rewarded video takes.
  static constexpr float PlaceholderVideoSeconds = 1.0f;

  std::function<void()> OnFail;          // declined, or the video failed or was skipped
  std::function<void()> OnSuccessWatch;  // the video was watched to the end

  void SetButtons(engine::Button* watchButton, engine::Button* noThanksButton) {
    _yesButton = watchButton;
    _noButton = noThanksButton;
  }

 protected:
  void Awake() override;

 private:
  void Watch();
  void Skip();
  engine::Routine PlayPlaceholderVideo();

  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::RoutineHandle _video;
};

}  // namespace game
