#pragma once
// The definition of an animation state machine: parameters, states with their clips, and the
// transitions between them. It is plain data, built once (usually per fighter kind) and shared
// read-only by every Animator that plays it.
//
//   auto controller = std::make_shared<AnimatorController>(AnimatorController{
//       .name = "Fighter",
//       .parameters = {{"move", AnimatorParameterType::Bool}, {"speedAttack", AnimatorParameterType::Float, 1}},
//       .states = {{.name = "Idle", .clip = idle}, {.name = "Swing", .clip = swing, .speedParameter = "speedAttack"}},
//       .transitions = {{.from = "Idle", .to = "Swing", .conditions = {AnimatorCondition::If("attack")}, .duration = 0.1f}},
//   });

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameterDef {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;  // bools and triggers: non-zero is set; ints are truncated
};

// One test on a parameter. If and IfNot read bools (If also reads a trigger: "is set"); Greater
// and Less read floats and ints; Equals and NotEquals read ints.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEquals };

  std::string parameter{};
  Mode mode = Mode::If;
  float threshold = 0;

  static AnimatorCondition If(std::string parameter) { return {std::move(parameter), Mode::If, 0}; }
  static AnimatorCondition IfNot(std::string parameter) { return {std::move(parameter), Mode::IfNot, 0}; }
  static AnimatorCondition Greater(std::string parameter, float v) { return {std::move(parameter), Mode::Greater, v}; }
  static AnimatorCondition Less(std::string parameter, float v) { return {std::move(parameter), Mode::Less, v}; }
  static AnimatorCondition Equals(std::string parameter, int v) {
    return {std::move(parameter), Mode::Equals, static_cast<float>(v)};
  }
  static AnimatorCondition NotEquals(std::string parameter, int v) {
    return {std::move(parameter), Mode::NotEquals, static_cast<float>(v)};
  }
};

struct AnimatorStateDef {
  std::string name{};
  AnimationClip clip{};
  float speed = 1;  // playback rate; negative counts as 0
  // A float parameter that multiplies `speed` ("speedAttack"); empty: none.
  std::string speedParameter{};
  bool loop = true;  // otherwise the state holds its last pose at normalized time 1
};

struct AnimatorTransitionDef {
  std::string from{};  // empty: from any state
  std::string to{};
  std::vector<AnimatorCondition> conditions{};  // all must hold; the triggers among them are consumed
  // Normalized time of `from` at which the transition may leave (crossed once per loop in a
  // looping state; reached and held in a non-looping one). Without it, it leaves as soon as the
  // conditions hold.
  std::optional<float> exitTime{};
  float duration = 0;  // cross-fade in seconds of animator time; 0 cuts
  // An any-state transition normally skips its own target, which would otherwise restart it
  // every frame while its conditions hold.
  bool canTransitionToSelf = false;
};

struct AnimatorController {
  std::string name{};  // for log lines
  std::vector<AnimatorParameterDef> parameters{};
  std::vector<AnimatorStateDef> states{};
  // Any-state transitions are tried first, then those of the current state, each group in order;
  // the first that can leave wins.
  std::vector<AnimatorTransitionDef> transitions{};
  std::string defaultState{};  // empty: the first state

  int FindState(std::string_view state) const;
  int FindParameter(std::string_view parameter) const;
  // One line per mistake (unknown names, wrong parameter kinds, bad durations); empty when the
  // controller can be played.
  std::vector<std::string> Validate() const;
};

}  // namespace engine
