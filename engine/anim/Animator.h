#pragma once
// Plays an AnimatorController on the rig under its object: parameters drive transitions between
// states, each state plays a procedural clip, cross-fades blend poses, and clip events go to the
// AnimationEventReceiver components on this object.
//
// Timing: the animator runs in LateUpdate, so parameters set by any Update of the frame (and by
// the routines that resume after it) take effect in that same frame, and the renderer sees the
// new pose. Per frame: the time advances by the frame's delta (game time, or real time in
// TimeMode::Unscaled) times Speed(); events crossed on the way fire; then at most one transition
// starts; then the pose is written to the rig (see AnimatorRig.h for which nodes it owns).
//
// Stillness: at Speed() 0, at time scale 0 (game time), or when disabled or inactive, nothing
// advances, no event fires, no transition starts and the pose holds; parameters keep their values
// and act once it runs again. Disabling keeps the state and its time.
//
// Events: an event at normalized time e fires when playback crosses e, including e = 0 when a
// state starts and e = 1 when a loop ends (in a looping state, an event at 1 and one at 0 both
// fire at the loop seam, the one at 1 first). A frame that crosses several loops fires each event
// once, not once per loop, so a long stall cannot flood the receivers. A non-looping state fires
// each event once. While a cross-fade runs, the state fading out keeps playing and firing its
// events until the fade ends.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorRig.h"
#include "engine/anim/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator final : public Component {
 public:
  enum class TimeMode { Game, Unscaled };

  // A broken controller is logged (one line per mistake) and plays nothing.
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr, TimeMode timeMode = TimeMode::Game);

  // Starts the new controller's default state with its parameters at their defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  // Parameters by name; a name the controller lacks (for that kind) logs a warning, reads 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Stays set until a transition that tests it is taken, or until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Jumps to `state` at `normalizedTime`, cancelling any cross-fade; events at that very time fire
  // on the next advance. An unknown state logs a warning and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);

  // Multiplies every state's speed; 0 pauses in place. Negative values count as 0.
  float Speed() const { return _speed; }
  void SetSpeed(float speed);
  TimeMode GetTimeMode() const { return _timeMode; }
  void SetTimeMode(TimeMode mode) { _timeMode = mode; }

  // The state that plays and that transitions leave from; during a cross-fade, the one fading in.
  // Empty without a playable controller.
  std::string_view CurrentStateName() const;
  // Of the current state: loops counted in the integer part; a non-looping state stops at 1.
  float NormalizedTime() const { return static_cast<float>(_current.time); }
  bool IsInTransition() const { return _fade.has_value(); }

 protected:
  void LateUpdate() override;

 private:
  struct Playback {
    int state = -1;
    double time = 0;    // normalized, loops in the integer part
    bool fresh = true;  // nothing played yet: time 0 itself is still ahead
  };
  // The stretch of normalized time one advance covered.
  struct Span {
    double from = 0;
    double to = 0;
    bool includesFrom = false;
  };
  struct Fade {
    std::optional<Playback> source;  // empty: an interrupted fade, blending from `frozen`
    Pose frozen;
    float duration = 0;
    float elapsed = 0;
  };
  struct ResolvedTransition {
    const AnimatorTransitionDef* def;
    int from;  // -1: any state
    int to;
    std::vector<int> parameters;  // per condition
  };

  const AnimatorStateDef& StateDef(int state) const { return _controller->states[static_cast<size_t>(state)]; }
  bool Resolve();
  // Advances by `seconds` of animator time (the frame's delta times Speed()).
  void Step(float seconds);
  double StateRate(int state) const;
  std::optional<Span> Advance(Playback& playback, float seconds);
  void FireEvents(const Playback& playback, const Span& span);
  void TryTransition(const std::optional<Span>& span);
  bool CanLeave(const ResolvedTransition& transition, const std::optional<Span>& span) const;
  void StartTransition(const ResolvedTransition& transition);
  void Sample(const Playback& playback, Pose& pose) const;
  void WritePose();

  std::shared_ptr<const AnimatorController> _controller;
  bool _playable = false;
  std::vector<ResolvedTransition> _transitions;  // any-state ones first
  std::vector<int> _speedParameters;             // per state, -1: none
  AnimatorParameters _parameters;
  Playback _current;
  std::optional<Fade> _fade;
  AnimatorRig _rig;
  Pose _pose;
  Pose _sourcePose;
  float _speed = 1;
  TimeMode _timeMode;
  uint64_t _jumps = 0;  // counts Play and SetController, so a receiver's jump ends the advance
};

}  // namespace engine
