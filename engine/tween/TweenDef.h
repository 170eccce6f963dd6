#pragma once
// How a tween or a sequence plays, given when it is created; the defaults are one pass on game
// time with the default easing, starting at once.

#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenDef {
  Ease ease = DefaultEase;
  // Seconds before the tween starts; its start value is read when the delay is over.
  float delay = 0;
  // Passes in all (-1: endless); a yoyo plays every second pass backwards.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  // Runs on real (unscaled) time, so it plays while the game clock is stopped.
  bool realtime = false;
  // Groups it with others for Tween::KillById.
  TweenId id = {};
};

}  // namespace engine
