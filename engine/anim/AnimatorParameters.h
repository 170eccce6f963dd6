#pragma once
// The live values of an animator's parameters, in the order the controller declares them. Reads
// and writes by name check the kind and log a warning on a name the controller does not know.

#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class AnimatorParameters {
 public:
  // Takes the parameters of a controller that outlives this object; nullptr: none.
  void Reset(const std::vector<AnimatorParameterDef>* defs);

  void Set(std::string_view name, AnimatorParameterType type, double value);
  double Get(std::string_view name, AnimatorParameterType type) const;

  // By index into the controller's parameters (indices the controller validated).
  double Value(int index) const { return _values[static_cast<size_t>(index)]; }
  void Clear(int index) { _values[static_cast<size_t>(index)] = 0; }
  // Whether `condition` holds for the parameter at `index` (the one it names).
  bool Holds(const AnimatorCondition& condition, int index) const;

 private:
  int Index(std::string_view name, AnimatorParameterType type) const;

  const std::vector<AnimatorParameterDef>* _defs = nullptr;
  // Doubles keep every 32-bit int exact; bools and triggers are 0 or 1.
  std::vector<double> _values;
};

}  // namespace engine
