#pragma once
// The won round: the level's reward, an offer to multiply it for a rewarded video, and the next
// level. Showing it advances the saved level; the coins are paid once, when the player leaves
// through one of its two buttons (the plain reward or the multiplied one, never both).

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/AppearObject.h"

namespace game {

class ScreenWin final : public GUIScreen {
 public:
  // Seconds (game time) of the appear sequence.
  static constexpr float DecorDelay = 0.25f;
  static constexpr float ButtonsDelay = 0.5f;
  static constexpr float ButtonFadeSeconds = 0.5f;
  static constexpr float NextAfterBonusDelay = 2.0f;

  struct Parts {
    engine::Text* addMoneyText = nullptr;
    engine::Text* addBonusMoneyText = nullptr;
    engine::Text* titleMoneyText = nullptr;  // the multiply button's caption
    engine::Button* nextLevelButton = nullptr;
    engine::Button* addMoneyButton = nullptr;
    engine::CanvasGroup* buttonBonusCanvasGroup = nullptr;
    engine::CanvasGroup* buttonCanvasGroup = nullptr;
    AppearObject* titleAppearObject = nullptr;
    AppearObject* decorAppearObject = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetSounds(const engine::AudioClip* buttonClick, const engine::AudioClip* show) {
    _buttonClickAudioClip = buttonClick;
    _showClickAudioClip = show;
  }
  int CountMulti() const { return _countMulti; }

  // The level's reward, given by the session right before it shows the screen.
  void Init(int reward);
  int Reward() const { return _reward; }

 protected:
  void Awake() override;
  void OnShow() override;

 private:
  void NextLevel();
  void Multiply();
  // Pays once and leaves for the next level.
  void Pay(int amount);
  engine::Routine AppearSequence();

  engine::Ref<engine::Text> _addMoneyText;
  engine::Ref<engine::Text> _addBonusMoneyText;
  engine::Ref<engine::Text> _titleMoneyText;
  std::string _keyBonusText = "button_getX";
  int _countMulti = 3;
  engine::Ref<engine::Button> _nextLevelButton;
  engine::Ref<engine::Button> _addMoneyButton;
  engine::Ref<AppearObject> _titleAppearObject;
  engine::Ref<AppearObject> _decorAppearObject;
  engine::Ref<engine::CanvasGroup> _buttonBonusCanvasGroup;
  engine::Ref<engine::CanvasGroup> _buttonCanvasGroup;
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
  const engine::AudioClip* _showClickAudioClip = nullptr;
  int _reward = 0;
  bool _paid = false;
  engine::RoutineHandle _appear;
};

}  // namespace game
