/*
 * Fills in the ScreenShop hooks for weapons; the flow of selecting, paying and revealing is
 * inherited, so a change to it belongs in the base class.
 */
#pragma once
// The weapon shop: the shop of the weapon collection (WeaponController).

#include "game/ui/screens/ScreenShop.h"

namespace game {

class WeaponController;

class ScreenShopWeapon final : public ScreenShop {
 protected:
  std::vector<CatalogueEntry> Catalogue() const override;
  int32_t CatalogueCostUnlock() const override;
  bool IsLocked(int32_t id) const override;
  int32_t CurrentItem() const override;
  void Equip(int32_t id) override;
  int32_t GenerateIdUnlock() override;
  void UnlockItem(int32_t id) override;
  bool IsAllOpen() const override;
  void ShowModel(int32_t id) override;
  void HideShowModel() override;

 private:
  // Null when no controller is registered, which is why the hooks test it before use.
  static WeaponController* Collection();
};

}  // namespace game
