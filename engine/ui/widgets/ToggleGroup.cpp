/*
 * Holds its members as references that can go empty, so each walk over the list tests an entry
 * before using it.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
  for (const auto& toggle : _toggles) {
    if (toggle && toggle->IsOn()) return toggle.Get();
  }
  return nullptr;
}

void ToggleGroup::Add(Toggle& toggle) {
  if (std::none_of(_toggles.begin(), _toggles.end(), [&](const Ref<Toggle>& t) { return t.Is(&toggle); })) {
    _toggles.emplace_back(&toggle);
  }
}

void ToggleGroup::Remove(Toggle& toggle) {
  // Entries whose toggle is gone are swept out in the same pass.
  std::erase_if(_toggles, [&](const Ref<Toggle>& t) { return t == Ref<Toggle>(&toggle) || !t; });
}

void ToggleGroup::TurnOffOthers(Toggle& on) {
  // Copied: handlers of the value change may regroup toggles.
  const auto toggles = _toggles;
  for (const auto& toggle : toggles) {
    // Switching off does not call back into the group, so this step does not recurse by itself.
    if (toggle && !toggle.Is(&on)) toggle->SetIsOn(false);
  }
}

}  // namespace engine
