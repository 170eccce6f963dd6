/*
 * Turns a position in seconds into a rendered pass and fires the callbacks. GoTo checks the kill
 * mark and the target, waits out the delay, calls OnStart once, then lets RenderAt pick pass and
 * local time for the subclass's Render. Complete uses the same path except for endless loops.
 */
#include "engine/tween/detail/TweenCore.h"

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

void TweenCore::Configure(const TweenDef& def) {
  ease = def.ease;
  delay = def.delay;
  loops = def.loops < 0 ? -1 : def.loops;
  loopType = def.loopType;
  realtime = def.realtime;
  id = def.id;
}

float TweenCore::TotalLength() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return delay + static_cast<float>(loops) * CycleDuration();
}

// A completed tween may still be moved, which lets a yoyo sequence run its children backwards;
// OnComplete stays quiet until Rewind clears the flag.
void TweenCore::GoTo(float position) {
  if (killed) return;
  if (!TargetAlive()) {
    killed = true;  // the target went away: stop without a word
    return;
  }
  if (position < delay) return;
  // Rewind leaves _started set, so later passes begin from the value first read.
  if (!_started) {
    _started = true;
    OnStart();
  }
  RenderAt(position - delay);
  if (onUpdate) onUpdate();
  const bool reachedEnd = loops >= 0 && position >= TotalLength();
  if (reachedEnd && !_completed && !killed) {
    // Set before the callback, so the tween already reads as finished inside it.
    _completed = true;
    if (onComplete) onComplete();
  }
}

void TweenCore::RenderAt(float played) {
  const float cycleLength = CycleDuration();
  if (cycleLength <= 0) {
    Render(cycleLength, 0);
    return;
  }
  int cycle;
  float local;
  // The end belongs to the last pass: with 3 loops of 2 seconds, 6 gives pass 2 at time 2, not
  // pass 3 at time 0. Before that, 5 gives pass 2 at time 1.
  if (loops >= 0 && played >= static_cast<float>(loops) * cycleLength) {
    cycle = loops - 1;
    local = cycleLength;
  } else {
    cycle = static_cast<int>(std::floor(played / cycleLength));
    local = played - static_cast<float>(cycle) * cycleLength;
  }
  const bool backward = loopType == LoopType::Yoyo && cycle % 2 == 1;
  Render(backward ? cycleLength - local : local, cycle);
}

void TweenCore::Complete() {
  if (Finished()) return;
  if (loops >= 0) {
    GoTo(TotalLength());
    return;
  }
  if (!TargetAlive()) {
    killed = true;
    return;
  }
  if (!_started) {
    _started = true;
    OnStart();
  }
  Render(CycleDuration(), 0);
  _completed = true;
  if (onComplete) onComplete();
}

// A null key never matches, or it would hit every tween without a target.
bool TweenCore::MatchesTarget(const void* key) const { return key != nullptr && (key == _target || key == _group); }

void TweenCore::SetTarget(const void* key, const Object& owner) {
  _target = key;
  _life = owner.LifeToken();
  _hasLife = true;
  if (const auto* component = dynamic_cast<const Component*>(&owner)) {
    _group = &component->GetGameObject();
  } else {
    _group = &owner;
  }
}

void TweenCore::SetTargetKey(const void* key) {
  _target = key;
  _group = nullptr;
  _life.reset();
  _hasLife = false;
}

}  // namespace engine::detail
