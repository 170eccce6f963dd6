#pragma once
// The base of every fighter in the arena (the player, the bots, the bonus bots): ties together
// its movement, input and animation components, body, collider, skin, name tag and hand socket,
// keeps its body state and its spawn protection. Concrete fighters implement the damage
// contract and the swing logic.

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/InfoDamage.h"
#include "game/core/IChangeState.h"
#include "game/progression/TypeWeaponEnum.h"

namespace engine {
class Collider;
class NameTag;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class BloodColorEffect;
class CharacterAnim;
class CharacterConfig;
class CharacterInput;
class CharacterMove;
class Skin;
class WeaponAnimationTrigger;

// What a fighter template wires into its Character; every part lives in the fighter's tree.
struct CharacterParts {
  const engine::AudioClip* attackAudioClip = nullptr;
  const engine::AudioClip* deathAudioClip = nullptr;
  engine::NameTag* nameTag = nullptr;  // optional: the floating name and flag
  engine::Transform* skinContentTransform = nullptr;
  engine::Transform* skinBrokenContentTransform = nullptr;
  engine::Transform* defaultSkinned = nullptr;  // the rig whose bones an outfit follows
  engine::Transform* weaponPointTransform = nullptr;
  InfoDamage infoDamage;
  engine::Collider* mainCollider = nullptr;
  BloodColorEffect* bloodColorEffect = nullptr;
  CharacterInput* characterInput = nullptr;
  CharacterMove* characterMove = nullptr;
  CharacterAnim* characterAnim = nullptr;
  WeaponAnimationTrigger* eventTrigger = nullptr;
  engine::Rigidbody* rigidbody = nullptr;
};

class Character : public engine::Component, public IChangeState, public IDamageReceiver {
 public:
  enum class State : int32_t { None = 0, Death = 1, RoundEnd = 2, Push = 3, Stun = 4, Attack = 5 };

  void SetParts(const CharacterParts& parts) { _parts = parts; }
  const CharacterParts& Parts() const { return _parts; }

  engine::Transform& Node() const final { return GetTransform(); }

  // Base set-up of the bots; `config` is an asset that outlives the level.
  virtual void Init(const CharacterConfig& config, int indexCharacter);
  void OnChangeState(StateGameEnum /*newState*/) override {}
  virtual void InitParameter();
  virtual void OnMove();
  virtual void OnIdle();
  virtual void OnRoundEnd(bool /*win*/) {}
  virtual void OnPause() {}
  virtual void OnContinue() {}

  // Replaces the worn outfit by a new copy of the named skin template.
  void SetSkin(const std::string& skinTemplate);
  void SetNameAndCounty();
  // A dead fighter's name must not hover over its body: a replacement bot takes the same name.
  void ShowNameTag(bool show);

  State CurrentCharacterState() const { return _currentCharacterState; }
  bool IsImmortality() const { return _isImmortality; }
  int IndexCharacter() const { return _indexCharacter; }
  TypeWeaponEnum TypeWeapon() const { return _typeWeapon; }
  const game::CharacterConfig* CharacterConfig() const { return _characterConfig; }
  game::Skin* GetSkin() const { return _skin; }
  const InfoDamage& GetInfoDamage() const { return _parts.infoDamage; }

 protected:
  void OnDestroy() override;

  // Subscribes OnMove and OnIdle to the movement component.
  void SubscribeMovement();
  void StartImmortality();
  engine::Routine Immortality();
  // Dresses the fighter in a skin drawn from the whole catalogue.
  void SetRandomSkin();

  CharacterParts _parts;
  State _currentCharacterState = State::None;
  game::Skin* _skin = nullptr;  // a child of this object
  const game::CharacterConfig* _characterConfig = nullptr;
  TypeWeaponEnum _typeWeapon = TypeWeaponEnum::Random;
  bool _isImmortality = false;
  int _indexCharacter = 0;
};

}  // namespace game
