#pragma once
// Runs every tween once per frame in the engine's Update phase, on game or real time. The owner
// face of the tweens; game code usually goes through the static face in Tween.h.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenDef.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

class TweenManager : public EngineSystem {
 public:
  // Drives a value from what `getter` reads when the tween starts to `end` over `duration`
  // seconds. T: float, glm::vec2, glm::vec3, glm::vec4 / Color, glm::quat (shortest way round).
  template <class T>
  TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                 const TweenDef& def = {});
  Sequence CreateSequence(const TweenDef& def = {});

  // Kills the tweens on `target` (the key given to SetTarget, or the game object of a target
  // component or transform) and the sequences holding one; returns how many were killed.
  int Kill(const void* target, bool complete = false);
  int KillById(const TweenId& id, bool complete = false);
  void KillAll(bool complete = false);
  bool IsTweening(const void* target) const;
  // Tweens still playing (sequences count once).
  int PlayingCount() const;

  void Update() override;
  void Shutdown() override { _tweens.clear(); }

 private:
  TweenHandle Add(std::shared_ptr<detail::TweenCore> tween, const TweenDef& def);
  template <class Match>
  int KillWhere(Match&& match, bool complete);

  std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

template <class T>
TweenHandle TweenManager::To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                             const TweenDef& def) {
  return Add(std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration), def);
}

}  // namespace engine
