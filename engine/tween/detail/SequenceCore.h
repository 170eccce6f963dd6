#pragma once
// A sequence's own state: tweens and callbacks placed on one timeline, played as one tween.

#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  float CycleDuration() const override { return _end; }
  bool MatchesTarget(const void* key) const override;
  void Rewind() override;

  // Places `tween` at the end, alongside the last placed one, or at `time` seconds.
  void Append(std::shared_ptr<TweenCore> tween) { Place(_end, std::move(tween)); }
  void Join(std::shared_ptr<TweenCore> tween) { Place(_lastStart, std::move(tween)); }
  void Insert(float time, std::shared_ptr<TweenCore> tween) { Place(time, std::move(tween)); }
  void AppendInterval(float seconds) { _end += seconds; }
  void InsertCallback(float time, std::function<void()> callback);
  void AppendCallback(std::function<void()> callback) { InsertCallback(_end, std::move(callback)); }

 protected:
  void Render(float cycleTime, int cycle) override;

 private:
  struct Entry {
    float start = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
  };

  void Place(float start, std::shared_ptr<TweenCore> tween);

  std::vector<Entry> _entries;
  float _end = 0;
  float _lastStart = 0;
  float _lastTime = -1;  // time of the previous render in this pass, for crossing callbacks
  int _lastCycle = -1;
};

}  // namespace engine::detail
