/*
 * Refills on each enable and drains with scaled game time, so 1 s into a 4 s countdown the fill is
 * 0.75.
 */
#include "game/ui/widgets/CountdownRing.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace game {

void CountdownRing::OnEnable() {
  _remaining = _seconds;
  if (_ring) _ring->SetFillAmount(1);
}

void CountdownRing::Update() {
  // A duration of 0 or less leaves the ring as it is and avoids the division by zero below.
  if (!_ring || _seconds <= 0) return;
  _remaining = std::max(0.0f, _remaining - engine::Time::DeltaTime());
  _ring->SetFillAmount(_remaining / _seconds);
}

}  // namespace game
