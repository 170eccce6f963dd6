/*
 * Owns the running tweens and advances them by one frame's time. Update adds the game or real
 * delta to each tween's elapsed time and hands the total to GoTo, which renders and fires
 * callbacks. Finishing and killing only set flags; Update purges the list after its loop, so
 * indices stay valid while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

TweenHandle TweenManager::Add(std::shared_ptr<detail::TweenCore> tween, const TweenDef& def) {
  tween->Configure(def);
  _tweens.push_back(tween);
  return TweenHandle(tween);
}

Sequence TweenManager::CreateSequence(const TweenDef& def) {
  auto core = std::make_shared<detail::SequenceCore>();
  core->Configure(def);
  _tweens.push_back(core);
  return Sequence(core);
}

void TweenManager::Update() {
  const float gameDelta = Time::DeltaTime();
  const float realDelta = Time::RealDeltaTime();
  // Callbacks may add tweens (played from the next frame) or kill some (only marked here).
  const size_t count = _tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy keeps the tween usable when a callback adds another and the list reallocates.
    std::shared_ptr<detail::TweenCore> tween = _tweens[i];
    if (tween->nested || tween->Finished()) continue;
    tween->elapsed += tween->realtime ? realDelta : gameDelta;
    tween->GoTo(tween->elapsed);
  }
  // Nested tweens leave the list here too; the sequence's entries hold them from then on.
  std::erase_if(_tweens, [](const auto& tween) { return tween->nested || tween->Finished(); });
}

// Completing runs callbacks that may append tweens, hence the index loop and the copied pointer.
// Nested tweens are passed over; their sequence stands in for them through MatchesTarget.
template <class Match>
int TweenManager::KillWhere(Match&& match, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < _tweens.size(); ++i) {
    std::shared_ptr<detail::TweenCore> tween = _tweens[i];
    if (tween->nested || tween->Finished() || !match(*tween)) continue;
    if (complete) tween->Complete();
    tween->killed = true;
    ++killed;
  }
  return killed;
}

int TweenManager::Kill(const void* target, bool complete) {
  return KillWhere([target](const detail::TweenCore& t) { return t.MatchesTarget(target); }, complete);
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  // An unset id equals every other unset id, so without this check the call would kill all tweens
  // that were given none.
  if (!id.IsSet()) return 0;
  return KillWhere([&id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillWhere([](const detail::TweenCore&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
  return std::any_of(_tweens.begin(), _tweens.end(), [target](const auto& t) {
    return !t->nested && !t->Finished() && t->TargetAlive() && t->MatchesTarget(target);
  });
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                        [](const auto& t) { return !t->nested && !t->Finished() && t->TargetAlive(); }));
}

}  // namespace engine
