/*
 * Dresses a fighter, names it, protects it after spawning and passes movement events on to its
 * animation. Init stores the config first, because the immortality routine and the skin colours
 * are read from it, then subscribes to the mover and to the game state. Dressing copies a skin
 * template under the fighter and hangs its parts on the nodes wired into _parts. A missing mover,
 * animation component or name tag turns its own step into a no-op.
 */
#include "game/combat/fighter/Character.h"

#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/NameTag.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/ISkinCatalogue.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/combat/fighter/CharacterMove.h"
#include "game/combat/fighter/Skin.h"
#include "game/core/GameManager.h"
#include "game/core/RandomUtility.h"
#include "game/progression/profile/FlagSprite.h"
#include "game/progression/profile/ProfileController.h"

namespace game {

namespace {

void PlaceAtOrigin(engine::Transform& transform, engine::Transform* parent) {
  // Reparenting comes first, since the position and rotation reset below are relative to the new
  // parent. The scale is left as it is.
  transform.SetParent(parent, false);
  transform.SetLocalPosition(glm::vec3(0.0f));
  transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace

void Character::Init(const game::CharacterConfig& config, int indexCharacter) {
  _indexCharacter = indexCharacter;
  _characterConfig = &config;
  _typeWeapon = config.BaseWeapon();
  SubscribeMovement();
  GameManager::Instance().AddStateListener(this);
  StartImmortality();
  SetRandomSkin();
}

void Character::SubscribeMovement() {
  // SetParts has to come before Init: with no mover at this point nothing is subscribed.
  if (!_parts.characterMove) return;
  _parts.characterMove->OnMove.Subscribe(this, [this] { OnMove(); });
  _parts.characterMove->OnIdle.Subscribe(this, [this] { OnIdle(); });
}

void Character::StartImmortality() { StartRoutine(Immortality()); }

// Protection covers the wait for the Game state and then the configured seconds: after 3 seconds
// of menu and a TimeSpawnImmortality of 2 it ends about 5 seconds after it began.
engine::Routine Character::Immortality() {
  _isImmortality = true;
  co_await engine::Until([] { return GameManager::Instance().CurrentStateGame() == StateGameEnum::Game; });
  co_await engine::Seconds(_characterConfig ? _characterConfig->TimeSpawnImmortality() : 0.0f);
  _isImmortality = false;
}

void Character::SetRandomSkin() {
  const ISkinCatalogue* catalogue = engine::FindObjectOfType<ISkinCatalogue>();
  if (!catalogue || catalogue->SkinCount() <= 0) {
    engine::Log::Error("Character " + GetGameObject().Name() + ": the skin catalogue is empty");
    return;
  }
  // The count is above zero here, so front() is valid. With 4 skins the list starts as 0, 1, 2, 3
  // and the index left in front is worn.
  std::vector<int> indices(static_cast<size_t>(catalogue->SkinCount()));
  std::iota(indices.begin(), indices.end(), 0);
  for (int pass = 0; pass < 5; ++pass) RandomUtility::Shuffle(indices);
  SetSkin(catalogue->SkinTemplate(indices.front()));
}

void Character::SetSkin(const std::string& skinTemplate) {
  // The old outfit goes before the new template is checked, so a wrong name leaves the fighter
  // with _skin null.
  if (_skin) {
    _skin->DestroyOutfit();
    _skin = nullptr;
  }
  engine::GameObject* copy = engine::Templates::Instantiate(skinTemplate, &GetTransform());
  game::Skin* skin = copy ? copy->GetComponent<game::Skin>() : nullptr;
  if (!skin) {
    engine::Log::Error("Character " + GetGameObject().Name() + ": " + skinTemplate + " is no skin template");
    if (copy) engine::Destroy(copy);
    return;
  }
  PlaceAtOrigin(copy->GetTransform(), &GetTransform());
  _skin = skin;
  // From here the mesh and the broken pieces hang outside the copy, so destroying the copy alone
  // would leave them behind.
  if (engine::Transform* mesh = skin->SkinnedMesh()) PlaceAtOrigin(*mesh, _parts.skinContentTransform);
  if (engine::Transform* broken = skin->BrokenTransform()) {
    PlaceAtOrigin(*broken, _parts.skinBrokenContentTransform);
    broken->GetGameObject().SetActive(true);
  }
  if (_parts.defaultSkinned) skin->Init(*_parts.defaultSkinned);
  const engine::Color base = _characterConfig ? _characterConfig->BaseColor() : engine::Colors::White;
  const engine::Color glow = _characterConfig ? _characterConfig->EmissionColor() : engine::Colors::Black;
  skin->SetColor(base, glow, _parts.bloodColorEffect);
  if (_parts.characterAnim && _parts.characterAnim->GetAnimator()) _parts.characterAnim->GetAnimator()->SetEnabled(true);
  SetNameAndCounty();
}

void Character::SetNameAndCounty() {
  if (!_parts.nameTag) return;
  const ProfileController* profiles = engine::FindObjectOfType<ProfileController>();
  if (!profiles) return;
  // Flag and name are asked for with the same index, so the two calls have to stay together.
  profiles->GetRandomCountry(_indexCharacter).ApplyTo(*_parts.nameTag);
  _parts.nameTag->SetText(profiles->GetRandomName(_indexCharacter));
}

void Character::ShowNameTag(bool show) {
  if (_parts.nameTag) _parts.nameTag->SetEnabled(show);
}

// The base Init does not call this, so the mover keeps its earlier speeds until a caller does.
void Character::InitParameter() {
  if (!_parts.characterMove || !_characterConfig) return;
  _parts.characterMove->SetMoveSpeed(_characterConfig->MoveSpeed());
  _parts.characterMove->SetRotateSpeed(_characterConfig->RotateSpeed());
}

void Character::OnMove() {
  if (_parts.characterAnim) _parts.characterAnim->SetMoveState();
}

void Character::OnIdle() {
  if (_parts.characterAnim) _parts.characterAnim->SetIdleState();
}

void Character::OnDestroy() {
  if (GameManager::IsAwake()) GameManager::Instance().RemoveProgressListener(this);
}

}  // namespace game
