/*
 * Applies the game's calls to a tween it does not own: each locks the weak pointer first, and With
 * gives the setters that one path and the chaining.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/scene/Object.h"

namespace engine {

template <class F>
TweenHandle& TweenHandle::With(F&& change) {
  if (auto tween = _tween.lock()) change(*tween);
  return *this;
}

// Checks the target as well, because a tween whose target died is marked killed only when it is
// next played or completed.
bool TweenHandle::IsActive() const {
  auto tween = _tween.lock();
  return tween && !tween->Finished() && tween->TargetAlive();
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
  return With([&](detail::TweenCore& t) { t.SetTarget(target); });
}

TweenHandle& TweenHandle::SetTarget(const void* key) {
  return With([&](detail::TweenCore& t) { t.SetTargetKey(key); });
}

TweenHandle& TweenHandle::SetTarget(const void* key, const Object& owner) {
  return With([&](detail::TweenCore& t) { t.SetTarget(key, owner); });
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
  return With([&](detail::TweenCore& t) { t.onUpdate = std::move(callback); });
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  return With([&](detail::TweenCore& t) { t.onComplete = std::move(callback); });
}

void TweenHandle::Kill(bool complete) {
  auto tween = _tween.lock();
  if (!tween || tween->Finished()) return;
  // Completing has to come first, because GoTo ignores a tween already marked killed.
  if (complete) tween->Complete();
  tween->killed = true;
}

}  // namespace engine
