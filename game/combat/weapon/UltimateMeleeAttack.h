#pragma once
// The spin every fighter uses: runs for the given seconds of game time (or forever when
// infinite), then empties the charge and calls back the fighter once.

#include "engine/time/Routine.h"
#include "game/combat/weapon/UltimateAttack.h"

namespace game {

class UltimateMeleeAttack final : public UltimateAttack {
 public:
  void StartUltimate(float duration, std::function<void()> onEnd) override;
  void BreakUltimate() override;

  bool IsSpinning() const { return IsRoutineRunning(_ultimateCor); }

 private:
  engine::Routine Spin();
  void StopSpinSound();

  engine::RoutineHandle _ultimateCor;
};

}  // namespace game
