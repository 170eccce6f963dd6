#pragma once
// The prize wheel. It spins as soon as it shows: a highlight hops between the segments every
// 0.3 s of real time, ten times, and stops on the prize the wheel controller drew, which is paid
// at once. After the first spin a rewarded video buys one more spin without the segment just
// won; declining, or the second prize, leads to the double-reward offer. Hiding the wheel starts
// the next cooldown.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/RouletteItem.h"

namespace game {

class ScreenRoulette final : public GUIScreen {
 public:
  // Seconds of real time between the highlight's hops.
  static constexpr float StepSeconds = 0.3f;
  static constexpr int StepLimit = 10;
  // Seconds of game time after the first prize before the decline button shows.
  static constexpr float NoButtonDelay = 1.5f;
  static constexpr const char* ShowNoButtonName = "ShowNoButton";

  struct Parts {
    engine::RectTransform* backRotateTransform = nullptr;  // turns about the view axis
    std::vector<RouletteItem*> rouletteItems;
    engine::Button* moreGiftsButton = nullptr;
    engine::Button* noButton = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetSounds(const engine::AudioClip* click, const engine::AudioClip* rouletteLoop, const engine::AudioClip* rouletteStop) {
    _clickSound = click;
    _rouletteLoop = rouletteLoop;
    _rouletteStop = rouletteStop;
  }
  // Degrees per frame.
  void SetSpeedRotate(float degrees) { _speedRotate = degrees; }

  void ShowNoButton();
  // The second spin, among the segments still shown.
  void MoreGifts();

  bool IsSpinning() const { return IsRoutineRunning(_spin); }
  // The coins of the last spin's prize; 0 before the first.
  int32_t LastPrize() const { return _lastPrize; }

 protected:
  void Start() override;
  void Update() override;
  void OnShow() override;
  void OnHide() override;

 private:
  engine::Routine Spin();
  void Finish(int prizeIndex);
  void StopLoop();
  void UnselectAll();
  void OfferDoubleReward(int32_t prize);
  std::vector<int32_t> ActiveIndexes() const;
  // A random active segment other than `current`, or `current` when there is no other.
  int NextHop(int current) const;

  float _speedRotate = 1.0f;
  engine::Ref<engine::RectTransform> _backRotateTransform;
  std::vector<engine::Ref<RouletteItem>> _rouletteItems;
  engine::Ref<engine::Button> _moreGiftsButton;
  engine::Ref<engine::Button> _noButton;
  const engine::AudioClip* _clickSound = nullptr;
  const engine::AudioClip* _rouletteLoop = nullptr;
  const engine::AudioClip* _rouletteStop = nullptr;
  bool _moreGifts = false;
  int _rulSound = -1;
  int i = 0;  // first spins finished since the wheel showed
  int32_t _lastPrize = 0;
  float _angle = 0;
  engine::RoutineHandle _spin;
};

}  // namespace game
