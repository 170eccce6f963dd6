/*
 * Turns key changes into held keys with per-frame edges, and merges the sources that drive an
 * axis.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

Input& Input::Current() { return Engine::Current().GetInput(); }

void Input::SetKey(Key key, bool down) {
  if (down) {
    // Only a real change makes an edge: a repeated down adds nothing.
    if (_held.insert(key).second) _pressed.insert(key);
  } else if (_held.erase(key) > 0) {
    _released.insert(key);
  }
}

void Input::SetAxis(const std::string& axis, const std::string& source, float value) {
  _axes[axis][source] = std::clamp(value, -1.0f, 1.0f);
}

float Input::GetAxis(const std::string& axis) const {
  auto it = _axes.find(axis);
  if (it == _axes.end()) return 0;
  float strongest = 0;
  for (const auto& [source, value] : it->second) {
    // On equal magnitudes the source first in name order wins.
    if (std::abs(value) > std::abs(strongest)) strongest = value;
  }
  return strongest;
}

// Held keys and axes carry over into the next frame.
void Input::EndFrame() {
  _pressed.clear();
  _released.clear();
  _pointerEvents.clear();
}

}  // namespace engine
