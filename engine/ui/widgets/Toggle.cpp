/*
 * Each change of the on state runs through Apply, which stores the value and updates the check
 * graphic, then has the group turn the others off, and notifies last.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Apply(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  if (_isOn == on) return;
  _isOn = on;
  ShowCheck();
  if (on) {
    // The others go off with notification even when this change is silent, and their handlers run
    // before this toggle's own.
    if (ToggleGroup* group = _group.Get()) group->TurnOffOthers(*this);
  }
  if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowCheck() {
  if (Graphic* check = _check.Get()) check->SetEnabled(_isOn);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _check = graphic;
  ShowCheck();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = _group.Get()) old->Remove(*this);
  _group = group;
  if (!group) return;
  group->Add(*this);
  if (_isOn) group->TurnOffOthers(*this);
}

void Toggle::OnPointerClick(const PointerData&) {
  if (!IsInteractable()) return;
  ToggleGroup* group = _group.Get();
  // Only clicks are held back here; SetIsOn(false) from code can still leave the group with none
  // on.
  if (_isOn && group && !group->AllowSwitchOff()) return;
  SetIsOn(!_isOn);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = _group.Get()) group->Remove(*this);
}

}  // namespace engine
