#pragma once
// A shop of one collection (weapons or skins): its catalogue as a grid of slots beside a live 3D
// preview of the equipped item, equipping an owned item by its slot, and one random unlock for
// coins or a rewarded video. The prize is drawn, unlocked and equipped by the collection before a
// highlight jumps between the locked slots for three seconds of real time and settles on it,
// with the reveal sound and fireworks. The two shops differ only in their collection, which each
// names through the hooks below.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/ShopItem.h"

namespace game {

class ScreenShop : public GUIScreen {
 public:
  static constexpr float HighlightStepSeconds = 0.3f;  // real time
  static constexpr int HighlightSteps = 10;

  struct Parts {
    std::vector<ShopItem*> shopItems;  // display order
    engine::RectTransform* backRotateTransform = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* buyButton = nullptr;     // coins
    engine::Button* buyAdsButton = nullptr;  // a rewarded video
    engine::Text* costText = nullptr;
    engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    std::vector<engine::GameObject*> winObjects;  // the fireworks, kept inactive until a reveal
  };
  struct Sounds {
    const engine::AudioClip* buttonClick = nullptr;
    const engine::AudioClip* fireworks = nullptr;
    const engine::AudioClip* buy = nullptr;       // the prize is revealed
    const engine::AudioClip* roulette = nullptr;  // looped while the highlight runs
  };
  void SetParts(const Parts& parts);
  void SetSounds(const Sounds& sounds) { _sounds = sounds; }
  // Degrees per frame of the background's turn.
  void SetSpeedRotate(float speedRotate) { _speedRotate = speedRotate; }
  // The grid's reference cell size; neither axis may be 0.
  void SetDefaultSize(glm::vec2 defaultSize) { _defautlSize = defaultSize; }
  // Dictionary key of the toast shown when the coins are short.
  void SetKeyNotMoney(std::string key) { keyNotMoney = std::move(key); }

  int32_t CostUnlock() const { return _costUnlock; }
  bool IsUnlocking() const { return _unlocking; }
  // The looping highlight sound's handle; -1 while none plays.
  int RulSound() const { return _rulSound; }
  const std::vector<engine::Ref<ShopItem>>& ShopItems() const { return _shopItems; }

 protected:
  struct CatalogueEntry {
    int32_t id;
    std::string sprite;
    std::string lockSprite;
  };
  // The collection, through the session's controller and the save data.
  virtual std::vector<CatalogueEntry> Catalogue() const = 0;
  virtual int32_t CatalogueCostUnlock() const = 0;
  virtual bool IsLocked(int32_t id) const = 0;
  virtual int32_t CurrentItem() const = 0;
  virtual void Equip(int32_t id) = 0;
  virtual int32_t GenerateIdUnlock() = 0;
  // Owns, equips and reports the unlock to the daily quests.
  virtual void UnlockItem(int32_t id) = 0;
  virtual bool IsAllOpen() const = 0;
  virtual void ShowModel(int32_t id) = 0;
  virtual void HideShowModel() = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void SelectItem(int32_t id);
  void BuyForMoney();
  void BuyForVideo();
  void Close();
  void StartUnlock();
  engine::Routine UnlockRoutine();
  void FinishUnlock(int prizeSlot);
  void StopRouletteSound();
  void SetBuyButtonsInteractable(bool interactable);
  void UpdateBuyButtons() { SetBuyButtonsInteractable(!IsAllOpen()); }
  void DeselectAll();
  void SelectSlot(size_t index);
  void ShowFireworks();
  void UpdateGridSize();

  std::vector<engine::Ref<ShopItem>> _shopItems;
  float _speedRotate = 1;
  engine::Ref<engine::RectTransform> _backRotateTransform;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Button> _buyAdsButton;
  engine::Ref<engine::Text> _costText;
  std::string keyNotMoney = "message_not_enough_money";
  std::vector<engine::Ref<engine::GameObject>> _winObjects;
  glm::vec2 _defautlSize{300, 300};
  engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
  Sounds _sounds;
  int32_t _costUnlock = 0;
  engine::RoutineHandle _unlockRoutine;
  bool _unlocking = false;  // the routine may end before its handle is even stored
  int _rulSound = -1;
  float _backAngle = 0;
};

}  // namespace game
