/*
 * Joins the weapon catalogue with the save data and supplies fighters with weapon tuning.
 * Ownership and the equipped weapon live in DataManager, and this class keeps only the catalogue
 * pointer and the preview. An unlock runs from the draw through UnlockWeapon to SetWeapon, which
 * stores the choice and then raises OnSetWeapon for listeners. TypeWeaponEnum::Random is a request
 * to pick a weapon, not one to own, so the unlock path filters it out.
 */
#include "game/shop/WeaponController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/progression/DataManager.h"
#include "game/progression/UnlockDraw.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/shop/WeaponInformationConfig.h"

namespace game {

namespace {

std::string TypeText(TypeWeaponEnum type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

void WeaponController::SetPreview(engine::GameObject* cameraTransform, std::vector<WeaponModelView> objectsModelView) {
  _preview.Set(cameraTransform, std::move(objectsModelView));
}

void WeaponController::Init(const WeaponInformationConfig* config) {
  _weaponInformationConfig = config;
  DataManager& data = DataManager::Instance();
  // Done before the early return below, so it happens without UnlockAll and even without a
  // catalogue. It keeps the equipped weapon from being offered as a locked prize.
  data.UnlockWeapon(data.PlayerData().CurrentTypeWeapon);
  if (!GameManager::Instance().RuntimeConfig().UnlockAll || !config) return;
  for (const WeaponInfo& info : config->WeaponInfos()) data.UnlockWeapon(info.WeaponType());
}

const game::WeaponConfig* WeaponController::GetWeaponConfig(TypeWeaponEnum type) const {
  if (type == TypeWeaponEnum::Random && _weaponInformationConfig) {
    const auto& infos = _weaponInformationConfig->WeaponInfos();
    // Each call draws again, so two calls with Random can return different weapons; a caller that
    // needs one weapon throughout must keep the result.
    return &infos[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(infos.size())))].WeaponConfig();
  }
  // Random without a catalogue also arrives here, where the lookup logs an error and the result is
  // null.
  const WeaponInfo* info = GetWeaponInfo(type);
  return info ? &info->WeaponConfig() : nullptr;
}

const WeaponInfo* WeaponController::GetWeaponInfo(TypeWeaponEnum type) const {
  const WeaponInfo* info = _weaponInformationConfig ? _weaponInformationConfig->Find(type) : nullptr;
  if (!info) engine::Log::Error("WeaponController: no weapon of type " + TypeText(type) + " in the catalogue");
  return info;
}

std::vector<const WeaponInfo*> WeaponController::GetLockWeapons() const {
  std::vector<const WeaponInfo*> locked;
  if (!_weaponInformationConfig) return locked;
  const DataManager& data = DataManager::Instance();
  for (const WeaponInfo& info : _weaponInformationConfig->WeaponInfos()) {
    // Random is left out even if the catalogue has such an entry, so it can't be drawn as a prize.
    if (info.WeaponType() != TypeWeaponEnum::Random && data.CheckLockWeapon(info.WeaponType())) locked.push_back(&info);
  }
  return locked;
}

TypeWeaponEnum WeaponController::GenerateIdUnlockWeapon() const {
  const int32_t prize = DrawLocked(GetLockWeapons(), [](const WeaponInfo& info) { return info.WeaponType(); });
  // A negative result means nothing was drawn. The Random returned in that case is one that
  // UnlockWeapon ignores, so passing it on unlocks nothing.
  if (prize < 0) {
    engine::Log::Error("WeaponController: a random unlock with every weapon owned");
    return TypeWeaponEnum::Random;
  }
  return static_cast<TypeWeaponEnum>(prize);
}

void WeaponController::UnlockWeapon(TypeWeaponEnum type) {
  // Random is tested first, so it returns quietly, while an unknown type also leaves an error in
  // the log through GetWeaponInfo.
  if (type == TypeWeaponEnum::Random || !GetWeaponInfo(type)) return;
  DataManager::Instance().UnlockWeapon(type);
  SetWeapon(type);
  DailyQuestManager::ReportQuest(DailyQuestType::UnlockWeapon, 1);
}

void WeaponController::SetWeapon(TypeWeaponEnum type) {
  DataManager::Instance().SetCurrentWeapon(type);
  // Raised after the save data changes, so a listener that reads the current weapon from there
  // gets the new one.
  OnSetWeapon.Invoke(type);
}

bool WeaponController::IsAllWeaponOpen() const {
  const size_t owned = DataManager::Instance().PlayerData().UnlockWeapons.size();
  // Compares counts, not types: with 6 entries, 5 owned weapons give false and 6 give true.
  return _weaponInformationConfig && owned >= _weaponInformationConfig->WeaponInfos().size();
}

void WeaponController::TestBuyWeapon() {
  if (IsAllWeaponOpen()) {
    engine::Log::Info("Все оружие открыто");
    return;
  }
  UnlockWeapon(GenerateIdUnlockWeapon());
}

void WeaponController::ShowModel(TypeWeaponEnum type) {
  // A missing preview model is only logged; equipment and ownership do not depend on it.
  if (!_preview.Show(type)) engine::Log::Error("WeaponController: no preview model for weapon type " + TypeText(type));
}

void WeaponController::HideShowModel() { _preview.Hide(); }

}  // namespace game
