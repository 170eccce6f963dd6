#pragma once
// The state of one running tween or sequence, shared by the manager (or the sequence holding it)
// and the handles. Game code works through TweenHandle; this header is the engine's own.

#include <cmath>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenDef.h"
#include "engine/tween/TweenId.h"

namespace engine {

class Object;

namespace detail {

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Seconds of one pass, without the delay.
  virtual float CycleDuration() const = 0;
  // Seconds from creation to the end of the last loop; infinite for endless loops.
  float TotalLength() const;
  // Plays the tween to `position` seconds after its creation (delay included), firing the
  // update and complete callbacks; positions may go back (a yoyo sequence rewinds its children).
  void GoTo(float position);
  // Jumps to the end and runs the complete callback (an endless loop ends after a forward pass).
  void Complete();
  // True while the target (when it has a lifetime) still exists.
  bool TargetAlive() const { return !_hasLife || !_life.expired(); }
  virtual bool MatchesTarget(const void* key) const;
  // Forgets that the last pass completed, so a looping sequence replays its children.
  virtual void Rewind() { _completed = false; }

  // Kill-by-target matches `key` and the game object behind `owner`; the tween stops silently
  // once `owner` is destroyed.
  void SetTarget(const void* key, const Object& owner);
  void SetTarget(const Object& target) { SetTarget(&target, target); }
  // A plain key without a lifetime.
  void SetTargetKey(const void* key);

  // Takes the settings of `def`, before the tween first plays.
  void Configure(const TweenDef& def);

  Ease ease = DefaultEase;
  float delay = 0;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool realtime = false;
  TweenId id;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;

  float elapsed = 0;
  bool killed = false;
  bool nested = false;  // owned by a sequence, which plays it

  bool Completed() const { return _completed; }
  bool Finished() const { return killed || _completed; }

 protected:
  virtual void OnStart() {}
  // Shows the tween at `cycleTime` seconds into pass number `cycle` (time already mirrored for
  // the backward passes of a yoyo).
  virtual void Render(float cycleTime, int cycle) = 0;

 private:
  void RenderAt(float position);

  const void* _target = nullptr;
  const void* _group = nullptr;  // the game object the target belongs to
  std::weak_ptr<const void> _life;
  bool _hasLife = false;
  bool _started = false;
  bool _completed = false;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
inline glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }
// The shortest way round.
inline glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return glm::normalize(glm::slerp(a, b, t)); }

// A value driven from its value at the tween's start to `end`.
template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _duration(duration) {}

  float CycleDuration() const override { return _duration; }

 protected:
  void OnStart() override { _start = _getter(); }
  void Render(float cycleTime, int /*cycle*/) override {
    const float t = _duration > 0 ? cycleTime / _duration : 1.0f;
    _setter(Lerp(_start, _end, Evaluate(ease, t)));
  }

 private:
  std::function<T()> _getter;
  std::function<void(const T&)> _setter;
  T _start{};
  T _end;
  float _duration;
};

}  // namespace detail
}  // namespace engine
