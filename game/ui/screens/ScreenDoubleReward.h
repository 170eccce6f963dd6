#pragma once
// The offer after the prize wheel: the last prize once more for a rewarded video. The decline
// button comes 1.5 s (real time) after the offer shows; either answer closes the offer and the
// wheel under it. A failed or skipped video leaves the offer open.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"

namespace game {

class ScreenDoubleReward final : public GUIScreen {
 public:
  static constexpr float NoButtonDelay = 1.5f;

  void SetParts(engine::Button* yesButton, engine::Button* noButton, engine::Text* rewardText) {
    _yesButton = yesButton;
    _noButton = noButton;
    _rewardText = rewardText;
  }
  void SetSounds(const engine::AudioClip* click, const engine::AudioClip* doubleReward) {
    _clickSound = click;
    _doubleRewardSound = doubleReward;
  }

  // The prize to pay again; the wheel sets it right before it shows the offer.
  void Init(int32_t currentReward);
  int32_t CurrentReward() const { return _currentReward; }

 protected:
  void Awake() override;
  void OnShow() override;

 private:
  void Yes();
  void No();
  void Close();
  engine::Routine ShowNoButtonLater();

  engine::Ref<engine::Button> _yesButton;
  engine::Ref<engine::Button> _noButton;
  engine::Ref<engine::Text> _rewardText;
  const engine::AudioClip* _clickSound = nullptr;
  const engine::AudioClip* _doubleRewardSound = nullptr;
  int32_t _currentReward = 0;
  engine::RoutineHandle _noButtonLater;
};

}  // namespace game
