/*
 * Stores one number per declared parameter, at the same index as its definition. Reset must run
 * first to size and fill the values; after that, Set and Get go through Index by name and kind,
 * while Holds takes an index directly. Set and Reset both pass values through Normalized, which
 * lets Holds compare plain numbers without looking at the kind.
 */
#include "engine/anim/AnimatorParameters.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Brings a value into the form its kind is stored in: a bool given 5 becomes 1, and an int given
// -2.7 becomes -2, as truncation goes toward zero.
double Normalized(AnimatorParameterType type, double value) {
  switch (type) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger: return value != 0 ? 1 : 0;
    case AnimatorParameterType::Int: return std::trunc(value);
    case AnimatorParameterType::Float: return value;
  }
  return value;
}

}  // namespace

// With null definitions no values remain, so each lookup by name then warns and Get returns 0.
void AnimatorParameters::Reset(const std::vector<AnimatorParameterDef>* defs) {
  _defs = defs;
  _values.clear();
  if (!defs) return;
  for (const AnimatorParameterDef& def : *defs) _values.push_back(Normalized(def.type, def.defaultValue));
}

// Name and kind must both match, so asking for a float parameter as a bool warns and gives -1,
// just like an unknown name.
int AnimatorParameters::Index(std::string_view name, AnimatorParameterType type) const {
  if (_defs) {
    for (size_t i = 0; i < _defs->size(); ++i) {
      if ((*_defs)[i].name == name && (*_defs)[i].type == type) return static_cast<int>(i);
    }
  }
  Log::Warning("Animator: no " + std::string(TypeName(type)) + " parameter '" + std::string(name) + "'");
  return -1;
}

void AnimatorParameters::Set(std::string_view name, AnimatorParameterType type, double value) {
  const int i = Index(name, type);
  if (i >= 0) _values[static_cast<size_t>(i)] = Normalized(type, value);
}

double AnimatorParameters::Get(std::string_view name, AnimatorParameterType type) const {
  const int i = Index(name, type);
  return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}

// The index is not checked. Equality truncates the threshold because stored ints are whole: Equals
// with 3.9 matches 3. Greater and Less use it as given, so 2 passes Greater 1.5.
bool AnimatorParameters::Holds(const AnimatorCondition& condition, int index) const {
  const double value = Value(index);
  switch (condition.mode) {
    case AnimatorCondition::Mode::If: return value != 0;
    case AnimatorCondition::Mode::IfNot: return value == 0;
    case AnimatorCondition::Mode::Greater: return value > condition.threshold;
    case AnimatorCondition::Mode::Less: return value < condition.threshold;
    case AnimatorCondition::Mode::Equals: return value == std::trunc(condition.threshold);
    case AnimatorCondition::Mode::NotEquals: return value != std::trunc(condition.threshold);
  }
  return false;
}

}  // namespace engine
