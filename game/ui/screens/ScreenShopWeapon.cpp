/*
 * Connects the base shop to the weapon collection: the base speaks in int32_t ids, and each hook
 * here casts them to TypeWeaponEnum or casts the answer back. Lock state and the current weapon
 * are read from the save data, everything else from WeaponController, which is found anew on each
 * call and not kept. When it is missing, the catalogue is empty, the price is 0 and the actions
 * are skipped.
 */
#include "game/ui/screens/ScreenShopWeapon.h"

#include "game/core/LevelServices.h"
#include "game/progression/DataManager.h"
#include "game/shop/WeaponController.h"
#include "game/shop/WeaponInformationConfig.h"

namespace game {

namespace {

// A plain cast without a range check, so ids should be ones that came from Catalogue, CurrentItem
// or a successful GenerateIdUnlock.
TypeWeaponEnum Type(int32_t id) { return static_cast<TypeWeaponEnum>(id); }

}  // namespace

WeaponController* ScreenShopWeapon::Collection() { return LevelServices::Find<WeaponController>(); }

// One entry per configured weapon, in config order. Locked weapons are listed too, since each
// entry carries both the normal and the locked sprite.
std::vector<ScreenShop::CatalogueEntry> ScreenShopWeapon::Catalogue() const {
  std::vector<CatalogueEntry> entries;
  const WeaponController* weapons = Collection();
  const WeaponInformationConfig* config = weapons ? weapons->WeaponConfig() : nullptr;
  if (!config) return entries;
  for (const WeaponInfo& info : config->WeaponInfos()) {
    entries.push_back({static_cast<int32_t>(info.WeaponType()), info.WeaponSprite(), info.WeaponLockSprite()});
  }
  return entries;
}

// The price belongs to the collection and not to a weapon: one value from the config covers
// whichever weapon is drawn.
int32_t ScreenShopWeapon::CatalogueCostUnlock() const {
  const WeaponController* weapons = Collection();
  const WeaponInformationConfig* config = weapons ? weapons->WeaponConfig() : nullptr;
  return config ? config->CostUnlock() : 0;
}

bool ScreenShopWeapon::IsLocked(int32_t id) const { return DataManager::Instance().CheckLockWeapon(Type(id)); }

int32_t ScreenShopWeapon::CurrentItem() const {
  return static_cast<int32_t>(DataManager::Instance().PlayerData().CurrentTypeWeapon);
}

void ScreenShopWeapon::Equip(int32_t id) {
  if (WeaponController* weapons = Collection()) weapons->SetWeapon(Type(id));
}

// Only draws an id; the unlock itself is the separate UnlockItem call. -1 is returned when there
// is no controller.
int32_t ScreenShopWeapon::GenerateIdUnlock() {
  const WeaponController* weapons = Collection();
  return weapons ? static_cast<int32_t>(weapons->GenerateIdUnlockWeapon()) : -1;
}

void ScreenShopWeapon::UnlockItem(int32_t id) {
  if (WeaponController* weapons = Collection()) weapons->UnlockWeapon(Type(id));
}

bool ScreenShopWeapon::IsAllOpen() const {
  const WeaponController* weapons = Collection();
  // True without a controller as well, which keeps the buy buttons disabled through
  // UpdateBuyButtons.
  return !weapons || weapons->IsAllWeaponOpen();
}

void ScreenShopWeapon::ShowModel(int32_t id) {
  if (WeaponController* weapons = Collection()) weapons->ShowModel(Type(id));
}

void ScreenShopWeapon::HideShowModel() {
  if (WeaponController* weapons = Collection()) weapons->HideShowModel();
}

}  // namespace game
