/*
 * Plays child tweens and callbacks from one clock. Place and InsertCallback fill the entry list
 * and stretch _end; Render then turns the sequence's time into each child's own and calls its
 * GoTo, firing callbacks whose start lies between the previous render and this one.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::detail {

void SequenceCore::Place(float start, std::shared_ptr<TweenCore> tween) {
  if (!tween || tween->nested) {
    Log::Warning("Sequence: a tween can be placed in one sequence only, once");
    return;
  }
  // An endless child has infinite length, which would make _end infinite too.
  if (tween->loops < 0) {
    Log::Warning("Sequence: an endless tween inside a sequence plays once");
    tween->loops = 1;
  }
  tween->nested = true;
  _lastStart = start;
  _end = std::max(_end, start + tween->TotalLength());
  _entries.push_back({start, std::move(tween), nullptr});
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback) {
  _end = std::max(_end, time);
  _entries.push_back({time, nullptr, std::move(callback)});
}

void SequenceCore::Rewind() {
  TweenCore::Rewind();
  for (auto& entry : _entries) {
    if (entry.tween) entry.tween->Rewind();
  }
}

void SequenceCore::Render(float cycleTime, int cycle) {
  if (cycle != _lastCycle) {
    // Clears the children's completed flags so that their OnComplete can fire again; the values
    // are left to the coming GoTo calls.
    if (_lastCycle >= 0 && loopType == LoopType::Restart) {
      for (auto& entry : _entries) {
        if (entry.tween) entry.tween->Rewind();
      }
    }
    _lastCycle = cycle;
    // Starting below zero lets a callback at time 0 fire on a forward pass. A backward pass starts
    // above _end, so with _end 2 it runs from 3 down: callbacks stay silent and children count as
    // reached.
    _lastTime = loopType == LoopType::Restart || cycle % 2 == 0 ? -1.0f : _end + 1.0f;
  }
  const float previous = _lastTime;
  _lastTime = cycleTime;
  // Index loop: a callback may kill this sequence, which only marks it.
  for (size_t i = 0; i < _entries.size() && !killed; ++i) {
    Entry& entry = _entries[i];
    if (entry.callback) {
      if (previous < entry.start && entry.start <= cycleTime) entry.callback();
      continue;
    }
    const float local = cycleTime - entry.start;
    // When time runs back past a child's start, say from 1.2 to 0.8 with a start of 1, the child
    // still gets GoTo(0).
    if (local < 0 && previous < entry.start) continue;  // not reached yet
    entry.tween->GoTo(std::clamp(local, 0.0f, entry.tween->TotalLength()));
  }
}

bool SequenceCore::MatchesTarget(const void* key) const {
  if (TweenCore::MatchesTarget(key)) return true;
  return std::any_of(_entries.begin(), _entries.end(),
                     [key](const Entry& entry) { return entry.tween && entry.tween->MatchesTarget(key); });
}

}  // namespace engine::detail
