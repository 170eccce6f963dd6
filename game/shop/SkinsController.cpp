/*
 * Joins the skin catalogue with the save data. The catalogue says which skins exist, while
 * DataManager holds which are owned and worn, so locked skins are worked out afresh on each
 * request. An unlock runs from the draw through UnlockSkin to SetSkin, which stores the choice and
 * dresses the live player if there is one. Init must come first, since without a catalogue the
 * lookups find nothing. The preview is separate and changes neither ownership nor the worn skin.
 */
#include "game/shop/SkinsController.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/combat/CharactersController.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/combat/fighter/Skin.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/progression/UnlockDraw.h"
#include "game/shop/SkinsConfig.h"

#include "game/combat/fighter/PlayerConfig.h"
#include "game/core/LevelServices.h"
#include "game/progression/quests/DailyQuestManager.h"

namespace game {

namespace {

std::string TypeText(TypeSkinEnum type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void SkinsController::SetPreview(engine::GameObject* cameraTransform, std::vector<SkinModelView> objectsModelView) {
  _preview.Set(cameraTransform, std::move(objectsModelView));
}

void SkinsController::Init(const SkinsConfig* skinsConfig, const PlayerConfig* playerConfig) {
  // The cast selects the overload below; passing playerConfig as it is would call this same
  // function again. It needs the full definition of PlayerConfig, which the header only
  // forward-declares.
  Init(skinsConfig, static_cast<const CharacterConfig*>(playerConfig));
}

void SkinsController::Init(const SkinsConfig* skinsConfig, const CharacterConfig* playerConfig) {
  _skinsConfig = skinsConfig;
  _playerConfig = playerConfig;
  if (!GameManager::Instance().RuntimeConfig().UnlockAll || !skinsConfig) return;
  DataManager& data = DataManager::Instance();
  for (const SkinInfo& info : skinsConfig->SkinsInfo()) data.UnlockSkin(info.TypeSkin());
}

const SkinInfo* SkinsController::GetSkinInfo(TypeSkinEnum type) const {
  const SkinInfo* info = _skinsConfig ? _skinsConfig->Find(type) : nullptr;
  if (!info) engine::Log::Error("SkinsController: no skin of type " + TypeText(type) + " in the catalogue");
  return info;
}

std::vector<const SkinInfo*> SkinsController::GetLockSkins() const {
  std::vector<const SkinInfo*> locked;
  if (!_skinsConfig) return locked;
  const DataManager& data = DataManager::Instance();
  for (const SkinInfo& info : _skinsConfig->SkinsInfo()) {
    // The pointers refer into the catalogue's own vector, so they are valid only as long as the
    // catalogue is.
    if (data.CheckLockSkin(info.TypeSkin())) locked.push_back(&info);
  }
  return locked;
}

TypeSkinEnum SkinsController::GenerateIdUnlockSkin() const {
  const int32_t prize = DrawLocked(GetLockSkins(), [](const SkinInfo& info) { return info.TypeSkin(); });
  // A negative result means nothing was drawn, so it must be caught before the cast to the enum.
  if (prize < 0) {
    engine::Log::Error("SkinsController: a random unlock with every skin owned");
    return TypeSkinEnum::Default;
  }
  return static_cast<TypeSkinEnum>(prize);
}

void SkinsController::UnlockSkin(TypeSkinEnum type) {
  // A type outside the catalogue stops here, before the save data or the quest count is touched.
  if (!GetSkinInfo(type)) return;
  DataManager::Instance().UnlockSkin(type);
  SetSkin(type);
  DailyQuestManager::ReportQuest(DailyQuestType::UnlockSkin, 1);
}

void SkinsController::SetSkin(TypeSkinEnum type) {
  DataManager::Instance().SetCurrentSkin(type);
  const SkinInfo* info = GetSkinInfo(type);
  if (!info) return;
  const game::CharactersController* registry = LevelServices::Find<CharactersController>();
  // The registry or the player can be missing, for example when no fighter is live; the choice is
  // then only stored.
  if (Player* player = registry ? registry->GetPlayer() : nullptr) player->SetSkin(info->Skin());
}

bool SkinsController::IsAllSkinOpen() const {
  const size_t owned = DataManager::Instance().PlayerData().UnlockSkins.size();
  // Compares counts, not types: with 8 entries, 7 owned skins give false and 8 give true. Without
  // a catalogue the answer is false.
  return _skinsConfig && owned >= _skinsConfig->SkinsInfo().size();
}

void SkinsController::TestBuySkin() {
  if (IsAllSkinOpen()) {
    engine::Log::Info("Все скины открыты");
    return;
  }
  UnlockSkin(GenerateIdUnlockSkin());
}

void SkinsController::ShowModel(TypeSkinEnum type) {
  Skin* model = _preview.Show(type);
  if (!model) {
    engine::Log::Error("SkinsController: no preview model for skin type " + TypeText(type));
    return;
  }
  // The colours are applied on each show, so the preview follows the configuration from the latest
  // Init.
  if (_playerConfig) model->SetColor(_playerConfig->BaseColor(), _playerConfig->EmissionColor(), nullptr);
}

void SkinsController::HideShowModel() { _preview.Hide(); }

int SkinsController::SkinCount() const { return _skinsConfig ? static_cast<int>(_skinsConfig->SkinsInfo().size()) : 0; }

std::string SkinsController::SkinTemplate(int index) const {
  // SkinCount is 0 without a catalogue, so every index is turned away here before _skinsConfig is
  // dereferenced. With 3 skins, indices 0 to 2 pass.
  if (index < 0 || index >= SkinCount()) return {};
  return _skinsConfig->SkinsInfo()[static_cast<size_t>(index)].Skin();
}

}  // namespace game
