#pragma once
// The skin collection: the outfit catalogue the fighters dress from (bots at random, through
// ISkinCatalogue), which outfits the player owns and which one it wears (both kept in the save
// data), the random unlock of the skin shop and its 3D preview. One per game session.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/combat/ISkinCatalogue.h"
#include "game/progression/ModelView.h"
#include "game/progression/TypeSkinEnum.h"

namespace game {

class CharacterConfig;
class SkinInfo;
struct SkinsConfig;
struct PlayerConfig;

class SkinsController final : public engine::Component, public ISkinCatalogue {
 public:
  // The preview camera's object (active only while a preview shows) and the preview models.
  void SetPreview(engine::GameObject* cameraTransform, std::vector<SkinModelView> objectsModelView);

  // Called by the session at level start; both are assets that outlive the level. The player's
  // configuration gives the preview its colours. Every skin becomes owned under the developer
  // option UnlockAll; the worn skin is not made owned here.
  void Init(const SkinsConfig* skinsConfig, const PlayerConfig* playerConfig);
  void Init(const SkinsConfig* skinsConfig, const CharacterConfig* playerConfig);
  const SkinsConfig* SkinConfig() const { return _skinsConfig; }

  // The first catalogue entry of that type; null (and an error in the log) when it lacks one.
  const SkinInfo* GetSkinInfo(TypeSkinEnum type) const;
  // Catalogue entries not owned yet, in catalogue order.
  std::vector<const SkinInfo*> GetLockSkins() const;
  // The weighted draw among the locked skins. Callers check IsAllSkinOpen first; with nothing
  // locked the answer is Default, with an error in the log.
  TypeSkinEnum GenerateIdUnlockSkin() const;
  // Owns and puts on the skin and counts one unlock for the daily quests.
  void UnlockSkin(TypeSkinEnum type);
  // Stores the worn skin and dresses the live player fighter in it.
  void SetSkin(TypeSkinEnum type);
  bool IsAllSkinOpen() const;
  // Debug unlock of a random skin without taking coins.
  void TestBuySkin();

  // Shows that outfit's preview in the player's colours.
  void ShowModel(TypeSkinEnum type);
  void HideShowModel();

  int SkinCount() const override;
  std::string SkinTemplate(int index) const override;

 private:
  ModelPreview<TypeSkinEnum, Skin> _preview;
  const CharacterConfig* _playerConfig = nullptr;
  const SkinsConfig* _skinsConfig = nullptr;
};

}  // namespace game
