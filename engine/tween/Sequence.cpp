/*
 * Forwards each timeline call to the shared SequenceCore through a weak pointer, so once the core
 * is gone the calls do nothing, and returns the handle for chaining.
 */
#include "engine/tween/Sequence.h"

namespace engine {

// An empty or expired tween handle reaches the core as a null pointer, which it turns down with a
// logged warning.
Sequence& Sequence::Append(const TweenHandle& tween) {
  if (auto core = _core.lock()) core->Append(tween.Core());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (auto core = _core.lock()) core->Join(tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenHandle& tween) {
  if (auto core = _core.lock()) core->Insert(time, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto core = _core.lock()) core->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto core = _core.lock()) core->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (auto core = _core.lock()) core->InsertCallback(time, std::move(callback));
  return *this;
}

}  // namespace engine
