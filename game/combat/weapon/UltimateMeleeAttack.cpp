#include "game/combat/weapon/UltimateMeleeAttack.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Time.h"
#include "game/combat/weapon/UltimateIndicator.h"
#include "game/combat/weapon/WeaponMelee.h"

namespace game {

void UltimateMeleeAttack::StartUltimate(float duration, std::function<void()> onEnd) {
  UltimateAttack::StartUltimate(duration, std::move(onEnd));
  _ultimateCor = StartRoutine(Spin());
}

engine::Routine UltimateMeleeAttack::Spin() {
  float remaining = _baseDuration;
  co_await engine::EndOfFrame();
  if (_indicator) _indicator->UpdateSize(MaxCharge, true);
  if (_specialAttackAudioClip) {
    auto& sounds = engine::SoundManager::Instance();
    _indexSoundSpecialAttack = sounds.PlaySound(_specialAttackAudioClip, {.loop = true});
    sounds.Pause(_indexSoundSpecialAttack);
    // The burst's own sound plays first; the loop joins in once it has faded.
    engine::Ref<UltimateMeleeAttack> self(this);
    engine::InvokeDelayed(
        [self] {
          UltimateMeleeAttack* ultimate = self.Get();
          if (ultimate && ultimate->_indexSoundSpecialAttack != -1) {
            engine::SoundManager::Instance().Resume(ultimate->_indexSoundSpecialAttack);
          }
        },
        0.6f);
  }
  while (remaining > 0 || _isInfinity) {
    remaining -= engine::Time::DeltaTime();
    co_await engine::EndOfFrame();
  }
  _charge = 0;
  if (_indicator) _indicator->ResetIndicator();
  if (_onEnd) {
    // The fighter's handler breaks the spin, which stops this very routine once it returns.
    auto onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    onEnd();
  }
  // The spin clip raises no end-of-swing event: the swing that started the spin ends here.
  if (WeaponMelee* weapon = _weapon.Get()) weapon->CloseSwing();
  StopSpinSound();
  _ultimateCor = {};
}

void UltimateMeleeAttack::BreakUltimate() {
  engine::Log::Error("Stop ULTIMATE");
  if (!_ultimateCor) return;
  StopRoutine(_ultimateCor);
  _ultimateCor = {};
  _charge = 0;
  if (_indicator) _indicator->ResetIndicator();
  StopSpinSound();
}

void UltimateMeleeAttack::StopSpinSound() {
  if (!_specialAttackAudioClip || _indexSoundSpecialAttack == -1) return;
  engine::SoundManager::Instance().Stop(_indexSoundSpecialAttack);
  _indexSoundSpecialAttack = -1;
}

}  // namespace game
