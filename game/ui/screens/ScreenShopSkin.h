/*
 * Supplies the hooks ScreenShop leaves open, so the grid, the purchase and the reveal stay in the
 * base class and only the collection behind them changes.
 */
#pragma once
// The skin shop: the shop of the skin collection (SkinsController).

#include "game/ui/screens/ScreenShop.h"

namespace game {

class SkinsController;

class ScreenShopSkin final : public ScreenShop {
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
  // Static, as the lookup needs no state of the screen; the result can be null and is checked at
  // each use.
  static SkinsController* Collection();
};

}  // namespace game
