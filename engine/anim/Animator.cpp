/*
 * Plays a controller's states on a rig, blending between them and raising clip events. Each
 * LateUpdate, Step advances the playback times, fires the events they passed and tries one
 * transition; WritePose then samples the result onto the rig. Times are normalized to the clip and
 * keep growing in looping states, so 2.25 means a quarter into the third loop. Event receivers may
 * call Play or SetController in the middle of a step; both raise `_jumps`, and the code that was
 * stepping stops when it sees the count has changed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

using Type = AnimatorParameterType;

// The first point `point + k` (k = 0, 1, ... when looping, k = 0 otherwise) inside `span`.
std::optional<double> FirstCrossing(double point, bool loop, double from, double to, bool includesFrom) {
  // The span leaves out `from` and includes `to`, so consecutive spans never report a point twice.
  // For a looping point 0.25 and a span from 1.5 to 2.5, k becomes 2 and the result is 2.25. Only
  // the first crossing is returned, so a span longer than a loop still gives one per point.
  double k = 0;
  if (from >= point) {
    k = std::floor(from - point) + 1;
    // A fresh playback also counts its own starting point; otherwise an event at time 0 would be
    // missed when a state begins at 0.
    if (includesFrom && point + (k - 1) == from) k -= 1;
  }
  if (!loop && k > 0) return std::nullopt;
  const double at = point + k;
  return at <= to ? std::optional<double>(at) : std::nullopt;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller, TimeMode timeMode) : _timeMode(timeMode) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _fade.reset();
  _current = Playback{};
  ++_jumps;
  // Stays false for a null or invalid controller; LateUpdate then does nothing and Play only
  // warns.
  _playable = _controller && Resolve();
  _parameters.Reset(_playable ? &_controller->parameters : nullptr);
  if (!_playable) return;
  _current.state = _controller->defaultState.empty() ? 0 : _controller->FindState(_controller->defaultState);
}

bool Animator::Resolve() {
  const std::vector<std::string> errors = _controller->Validate();
  for (const std::string& error : errors) Log::Error("Animator controller '" + _controller->name + "': " + error);
  // Returns with the old tables still in place; they are not used, because `_playable` becomes
  // false.
  if (!errors.empty()) return false;

  _speedParameters.clear();
  for (const AnimatorStateDef& state : _controller->states) {
    // Indexed by state, with -1 for a state that has no speed parameter.
    _speedParameters.push_back(state.speedParameter.empty() ? -1 : _controller->FindParameter(state.speedParameter));
  }
  _transitions.clear();
  // Transitions from any state are listed first, then those with a named source, each group in the
  // controller's order. TryTransition takes the first that passes, so this order is the priority.
  for (bool anyState : {true, false}) {
    for (const AnimatorTransitionDef& def : _controller->transitions) {
      if (def.from.empty() != anyState) continue;
      ResolvedTransition& t = _transitions.emplace_back(
          ResolvedTransition{&def, anyState ? -1 : _controller->FindState(def.from), _controller->FindState(def.to), {}});
      for (const AnimatorCondition& c : def.conditions) t.parameters.push_back(_controller->FindParameter(c.parameter));
    }
  }
  return true;
}

void Animator::SetBool(std::string_view name, bool value) { _parameters.Set(name, Type::Bool, value ? 1 : 0); }
bool Animator::GetBool(std::string_view name) const { return _parameters.Get(name, Type::Bool) != 0; }
void Animator::SetFloat(std::string_view name, float value) { _parameters.Set(name, Type::Float, value); }
float Animator::GetFloat(std::string_view name) const { return static_cast<float>(_parameters.Get(name, Type::Float)); }
void Animator::SetInteger(std::string_view name, int value) { _parameters.Set(name, Type::Int, value); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(_parameters.Get(name, Type::Int)); }
// A trigger stays set until a transition that tests it starts, or until ResetTrigger.
void Animator::SetTrigger(std::string_view name) { _parameters.Set(name, Type::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { _parameters.Set(name, Type::Trigger, 0); }
bool Animator::IsTriggerSet(std::string_view name) const { return _parameters.Get(name, Type::Trigger) != 0; }

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = _playable ? _controller->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator on '" + GetGameObject().Name() + "': no state '" + std::string(state) + "' to play");
    return;
  }
  // Dropping the fade makes this a hard cut, with no blend from the old pose.
  _fade.reset();
  _current = Playback{index, std::max(0.0f, normalizedTime), true};
  ++_jumps;
}

// Negative speeds become 0, as playback cannot run backwards. At 0, Step returns early, so
// transitions wait too.
void Animator::SetSpeed(float speed) { _speed = std::max(0.0f, speed); }

std::string_view Animator::CurrentStateName() const {
  return _current.state >= 0 ? std::string_view(StateDef(_current.state).name) : std::string_view();
}

void Animator::LateUpdate() {
  if (!_playable) return;
  const float delta = _timeMode == TimeMode::Game ? Time::DeltaTime() : Time::RealDeltaTime();
  Step(delta * _speed);
  // Written even when no time passed, so a pose set by Play shows while playback is paused.
  WritePose();
}

void Animator::Step(float seconds) {
  if (seconds <= 0) return;
  const uint64_t jumps = _jumps;
  if (_fade) {
    _fade->elapsed += seconds;
    if (_fade->source) {
      if (auto span = Advance(*_fade->source, seconds)) FireEvents(*_fade->source, *span);
      // A receiver has replaced the playback, so the rest of this step would act on the wrong
      // state.
      if (jumps != _jumps) return;
    }
    // The blend is timed in seconds and ends before the current state advances, so a transition
    // taken below in this step starts from a plain pose.
    if (_fade->elapsed >= _fade->duration) _fade.reset();
  }
  const std::optional<Span> span = Advance(_current, seconds);
  if (span) FireEvents(_current, *span);
  if (jumps != _jumps) return;
  TryTransition(span);
}

// Loops per second: a clip of 2 seconds at speed 1 with a parameter of 1.5 gives 0.75. A negative
// product counts as 0.
double Animator::StateRate(int state) const {
  const AnimatorStateDef& def = StateDef(state);
  const int parameter = _speedParameters[static_cast<size_t>(state)];
  const double multiplier = parameter >= 0 ? _parameters.Value(parameter) : 1.0;
  return std::max(0.0, def.speed * multiplier) / def.clip.duration;
}

std::optional<Animator::Span> Animator::Advance(Playback& playback, float seconds) {
  const double delta = seconds * StateRate(playback.state);
  // A state standing still yields no span and stays fresh, so an event at its starting point fires
  // once it moves.
  if (delta <= 0) return std::nullopt;
  Span span{playback.time, playback.time + delta, playback.fresh};
  // A state that does not loop stops at 1: from 0.9, a delta of 0.3 ends at 1. Later spans run
  // from 1 to 1 and cross nothing, so an event at the end fires once.
  if (!StateDef(playback.state).loop) span.to = std::min(span.to, 1.0);
  playback.time = span.to;
  playback.fresh = false;
  return span;
}

void Animator::FireEvents(const Playback& playback, const Span& span) {
  const AnimatorStateDef& state = StateDef(playback.state);
  struct Due {
    double at;
    float time;
    const std::string* name;
  };
  std::vector<Due> due;
  for (const AnimationEvent& event : state.clip.events) {
    if (auto at = FirstCrossing(event.time, state.loop, span.from, span.to, span.includesFrom)) {
      due.push_back({*at, event.time, &event.name});
    }
  }
  if (due.empty()) return;
  // In time order; at a loop seam the end of the old loop (time 1) comes before the new one's 0.
  std::stable_sort(due.begin(), due.end(),
                   [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.time > b.time; });
  const uint64_t jumps = _jumps;
  for (const Due& event : due) {
    // A copy of the list: a receiver may add components to this object.
    const std::vector<AnimationEventReceiver*> receivers = GetGameObject().GetComponents<AnimationEventReceiver>();
    for (AnimationEventReceiver* receiver : receivers) {
      const auto* component = dynamic_cast<const Component*>(receiver);
      if (component && component->Enabled()) receiver->OnAnimationEvent(*event.name);
    }
    // Tested after all receivers have had the event; a jump, or the animator being switched off,
    // drops the events still due.
    if (jumps != _jumps || !IsActiveAndEnabled()) return;
  }
}

bool Animator::CanLeave(const ResolvedTransition& transition, const std::optional<Span>& span) const {
  if (transition.from >= 0 && transition.from != _current.state) return false;
  // Without this, an any-state transition whose conditions stay true would restart its own target
  // on each step.
  if (transition.from < 0 && transition.to == _current.state && !transition.def->canTransitionToSelf) return false;
  for (size_t i = 0; i < transition.parameters.size(); ++i) {
    if (!_parameters.Holds(transition.def->conditions[i], transition.parameters[i])) return false;
  }
  if (!transition.def->exitTime) return true;
  const double exitTime = *transition.def->exitTime;
  // Once past the exit time, a state that does not loop may leave on any later step. A looping one
  // must cross it in this very step: an exit time of 0.75 passes for a span from 1.7 to 1.8, and
  // conditions met just after wait for the next loop.
  if (!StateDef(_current.state).loop) return _current.time >= exitTime;
  return span && FirstCrossing(exitTime, true, span->from, span->to, span->includesFrom).has_value();
}

void Animator::TryTransition(const std::optional<Span>& span) {
  for (const ResolvedTransition& transition : _transitions) {
    if (!CanLeave(transition, span)) continue;
    StartTransition(transition);
    return;
  }
}

void Animator::StartTransition(const ResolvedTransition& transition) {
  for (size_t i = 0; i < transition.parameters.size(); ++i) {
    const int parameter = transition.parameters[i];
    // Uses up only the triggers this transition tests; others stay set for later transitions.
    if (_controller->parameters[static_cast<size_t>(parameter)].type == Type::Trigger) _parameters.Clear(parameter);
  }
  const float duration = transition.def->duration;
  if (duration <= 0) {
    _fade.reset();
  } else if (_fade) {
    // Interrupting a fade: blend on from wherever the rig stands now.
    Fade fade{std::nullopt, {}, duration, 0};
    _rig.Snapshot(fade.frozen);
    _fade = std::move(fade);
  } else {
    // The old state becomes the fade's source, which keeps advancing and firing its events until
    // the fade ends.
    _fade = Fade{_current, {}, duration, 0};
  }
  _current = Playback{transition.to, 0, true};
}

void Animator::Sample(const Playback& playback, Pose& pose) const {
  pose.Clear();
  const AnimatorStateDef& state = StateDef(playback.state);
  if (!state.clip.sample) return;
  // Looping states use the fraction, so 2.25 samples at 0.25 and exactly 1 samples at 0; the
  // others hold their last pose at 1.
  const double t = state.loop ? playback.time - std::floor(playback.time) : std::clamp(playback.time, 0.0, 1.0);
  state.clip.sample(static_cast<float>(t), pose);
}

void Animator::WritePose() {
  Sample(_current, _pose);
  if (!_fade) {
    _rig.Apply(GetTransform(), nullptr, _pose, 1);
    return;
  }
  // An interrupted fade has no source and blends from its frozen snapshot instead.
  const Pose* from = &_fade->frozen;
  if (_fade->source) {
    Sample(*_fade->source, _sourcePose);
    from = &_sourcePose;
  }
  // The division is sound because StartTransition creates a fade only for a duration above 0.
  _rig.Apply(GetTransform(), from, _pose, std::clamp(_fade->elapsed / _fade->duration, 0.0f, 1.0f));
}

}  // namespace engine
