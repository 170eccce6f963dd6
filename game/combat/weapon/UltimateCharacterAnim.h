#pragma once
// The animation of a fighter that can spin: adds the "ultimate" flag. A special swing sets only
// that flag; a plain one sets "attack" and clears the spin.

#include "game/combat/fighter/CharacterAnim.h"

namespace game {

class UltimateCharacterAnim : public CharacterAnim {
 public:
  static constexpr const char* ULTIMATE_PARAM = "ultimate";

  void StartUltimate();
  void EndUltimate();
  void SetWinAnim() { CharacterAnim::Win(); }
  void SetAttackState(bool b, bool specialAttack) override;
};

}  // namespace game
