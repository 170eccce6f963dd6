/*
 * Answers the base shop's questions about skins, turning its plain int32_t ids into TypeSkinEnum
 * values and back. The lock state and the current skin are read from the save data, while the
 * catalogue, price, draw, unlock, equipping and preview go through SkinsController. That
 * controller is looked up afresh on each call, so this screen holds no pointer that could go
 * stale. Without one, the queries return neutral values and the actions do nothing.
 */
#include "game/ui/screens/ScreenShopSkin.h"

#include "game/core/LevelServices.h"
#include "game/progression/DataManager.h"
#include "game/shop/SkinsConfig.h"
#include "game/shop/SkinsController.h"

namespace game {

namespace {

TypeSkinEnum Type(int32_t id) { return static_cast<TypeSkinEnum>(id); }

}  // namespace

SkinsController* ScreenShopSkin::Collection() { return LevelServices::Find<SkinsController>(); }

// Keeps the config's order and copies the sprite names, so the result stays valid apart from the
// config; empty when the controller or its config is missing.
std::vector<ScreenShop::CatalogueEntry> ScreenShopSkin::Catalogue() const {
  std::vector<CatalogueEntry> entries;
  const SkinsController* skins = Collection();
  const SkinsConfig* config = skins ? skins->SkinConfig() : nullptr;
  if (!config) return entries;
  for (const SkinInfo& info : config->SkinsInfo()) {
    entries.push_back({static_cast<int32_t>(info.TypeSkin()), info.SkinSprite(), info.SkinLockSprite()});
  }
  return entries;
}

int32_t ScreenShopSkin::CatalogueCostUnlock() const {
  const SkinsController* skins = Collection();
  const SkinsConfig* config = skins ? skins->SkinConfig() : nullptr;
  return config ? config->CostUnlock() : 0;
}

bool ScreenShopSkin::IsLocked(int32_t id) const { return DataManager::Instance().CheckLockSkin(Type(id)); }

int32_t ScreenShopSkin::CurrentItem() const { return static_cast<int32_t>(DataManager::Instance().PlayerData().CurrentTypeSkin); }

void ScreenShopSkin::Equip(int32_t id) {
  if (SkinsController* skins = Collection()) skins->SetSkin(Type(id));
}

// -1 means there was no controller to draw from; otherwise the drawn skin's enum value as an id.
int32_t ScreenShopSkin::GenerateIdUnlock() {
  const SkinsController* skins = Collection();
  return skins ? static_cast<int32_t>(skins->GenerateIdUnlockSkin()) : -1;
}

void ScreenShopSkin::UnlockItem(int32_t id) {
  if (SkinsController* skins = Collection()) skins->UnlockSkin(Type(id));
}

bool ScreenShopSkin::IsAllOpen() const {
  const SkinsController* skins = Collection();
  // A missing controller counts as all open, so UpdateBuyButtons turns the buy buttons off instead
  // of offering a draw that cannot happen.
  return !skins || skins->IsAllSkinOpen();
}

void ScreenShopSkin::ShowModel(int32_t id) {
  if (SkinsController* skins = Collection()) skins->ShowModel(Type(id));
}

void ScreenShopSkin::HideShowModel() {
  if (SkinsController* skins = Collection()) skins->HideShowModel();
}

}  // namespace game
