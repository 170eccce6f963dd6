/*
 * Looks up states and parameters by name and checks a controller's definition before it is played.
 * Validate gathers its findings as text and carries on after each one, so a single run can report
 * several mistakes. It leans on the two finders, whose -1 for an unknown name must be ruled out
 * before the result is used as an index. Nothing here changes the controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

namespace {

using Mode = AnimatorCondition::Mode;
using Type = AnimatorParameterType;

// Equality is accepted for ints alone, since a float rarely lands exactly on a threshold. A
// trigger can be tested only for being set.
bool ModeFitsType(Mode mode, Type type) {
  switch (mode) {
    case Mode::If: return type == Type::Bool || type == Type::Trigger;
    case Mode::IfNot: return type == Type::Bool;
    case Mode::Greater:
    case Mode::Less: return type == Type::Float || type == Type::Int;
    case Mode::Equals:
    case Mode::NotEquals: return type == Type::Int;
  }
  return false;
}

// The first match wins, so a later item with the same name can't be reached by name; -1 means no
// match.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  auto found = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// An item is a duplicate when the first item of its name sits at a lower index. With names A, B,
// A, the lookup for index 2 returns 0, so A is reported once; a third A would add another line.
template <class T>
void CheckUniqueNames(const std::vector<T>& items, const char* what, std::vector<std::string>& errors) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (IndexByName(items, items[i].name) != static_cast<int>(i)) {
      errors.push_back(std::string(what) + " '" + items[i].name + "' is defined twice");
    }
  }
}

}  // namespace

int AnimatorController::FindState(std::string_view state) const { return IndexByName(states, state); }

int AnimatorController::FindParameter(std::string_view parameter) const { return IndexByName(parameters, parameter); }

std::vector<std::string> AnimatorController::Validate() const {
  std::vector<std::string> errors;
  if (states.empty()) errors.push_back("has no states");
  CheckUniqueNames(states, "state", errors);
  CheckUniqueNames(parameters, "parameter", errors);
  if (!defaultState.empty() && FindState(defaultState) < 0) {
    errors.push_back("default state '" + defaultState + "' is not a state");
  }
  for (const AnimatorStateDef& state : states) {
    const std::string where = "state '" + state.name + "': ";
    // Written as a negated test so that a NaN duration is refused too, as NaN > 0 is false.
    if (!(state.clip.duration > 0)) errors.push_back(where + "clip duration must be positive");
    for (const AnimationEvent& event : state.clip.events) {
      if (event.time < 0 || event.time > 1) errors.push_back(where + "event '" + event.name + "' lies outside 0..1");
    }
    // This skips the rest of the loop body, so a check that applies to every state has to come
    // before it.
    if (state.speedParameter.empty()) continue;
    const int p = FindParameter(state.speedParameter);
    // FindParameter ignores the kind, hence the separate type test; p < 0 must come first because
    // it guards the index.
    if (p < 0 || parameters[static_cast<size_t>(p)].type != Type::Float) {
      errors.push_back(where + "speed parameter '" + state.speedParameter + "' is not a float parameter");
    }
  }
  for (const AnimatorTransitionDef& transition : transitions) {
    const std::string where = "transition '" + (transition.from.empty() ? "any state" : transition.from) + "' -> '" +
                              transition.to + "': ";
    if (!transition.from.empty() && FindState(transition.from) < 0) errors.push_back(where + "unknown source state");
    if (FindState(transition.to) < 0) errors.push_back(where + "unknown target state");
    if (transition.conditions.empty() && !transition.exitTime) {
      errors.push_back(where + "needs a condition or an exit time, or it leaves at once");
    }
    if (transition.exitTime && *transition.exitTime < 0) errors.push_back(where + "exit time is negative");
    const int from = FindState(transition.from);
    // An exit time of exactly 1 is fine without looping, because such a state stops and holds
    // there; 1.5 would never be reached, while a looping state passes it in its second loop. The
    // from >= 0 test keeps any-state transitions and unknown sources from indexing the states.
    if (transition.exitTime && *transition.exitTime > 1 && from >= 0 && !states[static_cast<size_t>(from)].loop) {
      errors.push_back(where + "exit time lies past the end of a state that does not loop");
    }
    if (transition.duration < 0) errors.push_back(where + "duration is negative");
    for (const AnimatorCondition& condition : transition.conditions) {
      const int p = FindParameter(condition.parameter);
      if (p < 0) {
        errors.push_back(where + "unknown parameter '" + condition.parameter + "'");
      } else if (!ModeFitsType(condition.mode, parameters[static_cast<size_t>(p)].type)) {
        errors.push_back(where + "condition does not fit the kind of parameter '" + condition.parameter + "'");
      }
    }
  }
  return errors;
}

}  // namespace engine
