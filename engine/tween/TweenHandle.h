#pragma once
// The game's hold on one tween: its target and callbacks are chained on it right after creation
// (how it plays is its TweenDef), and it reads as inactive once the tween finished, was killed or
// lost its target. Copies share the tween;
// an empty handle ignores every call.

#include <functional>
#include <memory>

#include "engine/tween/detail/TweenCore.h"

namespace engine {

class Object;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> tween) : _tween(std::move(tween)) {}

  // Still playing (or waiting out its delay).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }

  // Kill-by-target key; the tween stops silently when `target` is destroyed.
  TweenHandle& SetTarget(const Object& target);
  TweenHandle& SetTarget(const void* key);
  // Kill-by-target key that lives as long as `owner` (a transform and its game object).
  TweenHandle& SetTarget(const void* key, const Object& owner);
  TweenHandle& OnUpdate(std::function<void()> callback);
  TweenHandle& OnComplete(std::function<void()> callback);

  // Stops the tween where it is; with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  // The tween itself, for the engine (sequences take it over).
  std::shared_ptr<detail::TweenCore> Core() const { return _tween.lock(); }

 private:
  template <class F>
  TweenHandle& With(F&& change);

  std::weak_ptr<detail::TweenCore> _tween;
};

}  // namespace engine
