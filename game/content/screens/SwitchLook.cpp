/*
 * Copies the toggle's state to the track and knob on every late update, with no easing between the
 * two positions.
 */
#include "game/content/screens/SwitchLook.h"

namespace game {

void SwitchLook::LateUpdate() {
  const engine::Toggle* toggle = _toggle.Get();
  if (!toggle) return;
  const bool on = toggle->IsOn();
  if (engine::Image* track = _track.Get()) track->SetColor(on ? _onColor : _offColor);
  if (engine::RectTransform* knob = _knob.Get()) knob->SetAnchoredPosition({on ? _travel : -_travel, 0});
}

}  // namespace game
