#pragma once
// The weapon collection: the catalogue every fighter takes its weapon's tuning from, which
// weapons the player owns and which one is equipped (both kept in the save data), the random
// unlock of the weapon shop and its 3D preview. One per game session.

#include <vector>
#include "game/combat/weapon/IWeaponCatalogue.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/progression/ModelView.h"
#include "game/progression/TypeWeaponEnum.h"

namespace game {

class WeaponConfig;
class WeaponInfo;
struct WeaponInformationConfig;

class WeaponController final : public engine::Component, public IWeaponCatalogue {
 public:
  // The preview camera's object (active only while a preview shows) and the preview models.
  void SetPreview(engine::GameObject* cameraTransform, std::vector<WeaponModelView> objectsModelView);

  // Called by the session at level start; `config` is an asset that outlives the level. Makes
  // the equipped weapon owned, and every weapon owned under the developer option UnlockAll.
  void Init(const WeaponInformationConfig* config);
  const WeaponInformationConfig* WeaponConfig() const { return _weaponInformationConfig; }

  // Random draws uniformly from the whole catalogue, owned or not. Null (and an error in the
  // log) for a type the catalogue lacks.
  const game::WeaponConfig* GetWeaponConfig(TypeWeaponEnum type) const override;
  const WeaponInfo* GetWeaponInfo(TypeWeaponEnum type) const;
  // Catalogue entries not owned yet, in catalogue order.
  std::vector<const WeaponInfo*> GetLockWeapons() const;
  // The weighted draw among the locked weapons. Callers check IsAllWeaponOpen first; with
  // nothing locked the answer is Random, with an error in the log.
  TypeWeaponEnum GenerateIdUnlockWeapon() const;
  // Owns and equips the weapon and counts one unlock for the daily quests, also when it was owned.
  void UnlockWeapon(TypeWeaponEnum type);
  // Equips the weapon and raises OnSetWeapon, by which the live player re-arms.
  void SetWeapon(TypeWeaponEnum type);
  bool IsAllWeaponOpen() const;
  // Debug unlock of a random weapon without taking coins.
  void TestBuyWeapon();

  void ShowModel(TypeWeaponEnum type);
  void HideShowModel();

 private:
  ModelPreview<TypeWeaponEnum, engine::GameObject> _preview;
  const WeaponInformationConfig* _weaponInformationConfig = nullptr;
};

}  // namespace game
