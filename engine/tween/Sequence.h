#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, played as one tween (it loops,
// delays, eases and is killed like one). Placing a tween hands it over to the sequence, so set
// it up before placing it; placed tweens cannot be killed on their own, only with the sequence,
// and they run on the sequence's clock (its TweenDef's realtime), not their own.

#include <functional>
#include <memory>

#include "engine/tween/TweenHandle.h"
#include "engine/tween/detail/SequenceCore.h"

namespace engine {

class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core) : TweenHandle(core), _core(core) {}

  // After everything placed so far.
  Sequence& Append(const TweenHandle& tween);
  // At the same time as the tween placed last.
  Sequence& Join(const TweenHandle& tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  std::weak_ptr<detail::SequenceCore> _core;
};

}  // namespace engine
