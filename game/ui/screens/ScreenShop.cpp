/*
 * Runs a shop screen whose slots are filled from a catalogue and whose purchases unlock an item
 * chosen by GenerateIdUnlock, not by the player. Paying with money or watching a video both lead
 * to StartUnlock, which runs UnlockRoutine: the item is unlocked first, then a highlight hops over
 * the candidates, and FinishUnlock reveals the result. Clicking a slot goes through SelectItem,
 * which equips an item already unlocked. Slots are matched to items by id, with -1 marking a slot
 * that has none, and OnHide clears up an unlock still in progress.
 */
#include "game/ui/screens/ScreenShop.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/RuntimeConsoleConfig.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/widgets/RewardedVideoRequest.h"
#include "game/ui/widgets/ToastMessage.h"

namespace game {

void ScreenShop::SetParts(const Parts& parts) {
  _shopItems.assign(parts.shopItems.begin(), parts.shopItems.end());
  _backRotateTransform = parts.backRotateTransform;
  _closeButton = parts.closeButton;
  _buyButton = parts.buyButton;
  _buyAdsButton = parts.buyAdsButton;
  _costText = parts.costText;
  _gridLayoutGroup = parts.gridLayoutGroup;
  _winObjects.assign(parts.winObjects.begin(), parts.winObjects.end());
}

void ScreenShop::Awake() {
  BindButton(_buyButton.Get(), [this] { BuyForMoney(); });
  BindButton(_buyAdsButton.Get(), [this] { BuyForVideo(); });
  BindButton(_closeButton.Get(), [this] { Close(); });
  // With ads switched off by configuration, no video can be offered, so only the money button
  // remains.
  if (engine::Button* video = _buyAdsButton.Get(); video && GameManager::Instance().RuntimeConfig().DisableAds) {
    video->GetGameObject().SetActive(false);
  }
}

void ScreenShop::Start() {
  const std::vector<CatalogueEntry> catalogue = Catalogue();
  for (size_t i = 0; i < _shopItems.size(); ++i) {
    ShopItem* slot = _shopItems[i].Get();
    if (!slot) continue;
    if (i < catalogue.size()) {
      const CatalogueEntry& entry = catalogue[i];
      slot->Init(entry.id, entry.sprite, entry.lockSprite, IsLocked(entry.id), [this](int32_t id) { SelectItem(id); });
    } else {
      // Slots past the end of the catalogue get id -1, a locked look and no click handler. With 9
      // slots and 7 entries, these are slots 7 and 8.
      slot->Init(-1, "", "", true, nullptr);
    }
  }
  _costUnlock = CatalogueCostUnlock();
  if (engine::Text* cost = _costText.Get()) cost->SetText(std::to_string(_costUnlock));
  UpdateGridSize();
}

// Fits three cells per row and column. The default size cancels out of the formula, so the cell
// depends on the grid's present size and spacing: a width of 630 with spacing 10 gives (630 - 30)
// / 3 = 200. The zero tests still matter, because the default size is used as a divisor.
void ScreenShop::UpdateGridSize() {
  engine::GridLayoutGroup* grid = _gridLayoutGroup.Get();
  auto* rect = grid ? grid->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || _defautlSize.x == 0 || _defautlSize.y == 0) return;
  const glm::vec2 size = rect->Size();
  const glm::vec2 spacing = grid->Spacing();
  grid->SetCellSize({(_defautlSize.x * (size.x / _defautlSize.x) - 3 * spacing.x) / 3,
                     (_defautlSize.y * (size.y / _defautlSize.y) - 3 * spacing.y) / 3});
}

// Brings the slots up to date with the data, since the equipped item or the locks may have changed
// while the screen was hidden. Empty slots are skipped, so an id of -1 is never compared with the
// current item or passed to IsLocked.
void ScreenShop::OnShow() {
  UpdateBuyButtons();
  const int32_t current = CurrentItem();
  for (const engine::Ref<ShopItem>& ref : _shopItems) {
    ShopItem* slot = ref.Get();
    if (!slot || slot->Id() == -1) continue;
    slot->Select(slot->Id() == current);
    if (!IsLocked(slot->Id())) slot->Unlock();
  }
  ShowModel(current);
  UpdateGridSize();
}

void ScreenShop::Update() {
  engine::RectTransform* back = _backRotateTransform.Get();
  if (!back) return;
  // Wraps at a full turn to keep the angle small; the step is added once per call, not scaled by
  // time.
  _backAngle = std::fmod(_backAngle + _speedRotate, 360.0f);
  back->GetTransform().SetLocalEulerAngles({0, 0, _backAngle});
}

// A locked item gives the click sound and nothing more. Otherwise the old highlight is cleared
// before the new one is set, so that a single item stays marked.
void ScreenShop::SelectItem(int32_t id) {
  PlayUiSound(_sounds.buttonClick);
  if (IsLocked(id)) return;
  DeselectAll();
  for (const engine::Ref<ShopItem>& ref : _shopItems) {
    if (ShopItem* slot = ref.Get(); slot && slot->Id() == id) slot->Select(true);
  }
  Equip(id);
  ShowModel(id);
}

void ScreenShop::BuyForMoney() {
  PlayUiSound(_sounds.buttonClick);
  // The unlock starts only if SpendMoney reports success; otherwise a message appears and no
  // routine is started.
  if (DataManager::Instance().SpendMoney(_costUnlock)) {
    StartUnlock();
    return;
  }
  ToastMessage::ShowCustom(DLocalizationManager::Instance().GetLocalText(keyNotMoney));
}

void ScreenShop::BuyForVideo() {
  PlayUiSound(_sounds.buttonClick);
  // The video ends at some later time, so the callback holds a Ref and does nothing if the shop
  // has been destroyed by then.
  engine::Ref<ScreenShop> self(this);
  RequestRewardedVideo([self] {
    if (ScreenShop* shop = self.Get()) shop->StartUnlock();
  });
}

void ScreenShop::Close() {
  PlayUiSound(_sounds.buttonClick);
  GUIController::Instance().HideScreen(this);
}

void ScreenShop::StartUnlock() {
  DeselectAll();
  for (const engine::Ref<ShopItem>& ref : _shopItems) {
    if (ShopItem* slot = ref.Get()) slot->GetGameObject().SetActive(true);
  }
  SelectSlot(0);
  // Stops an earlier unlock first, so that two routines never move the highlight at once.
  StopRoutine(_unlockRoutine);
  _unlockRoutine = StartRoutine(UnlockRoutine());
}

engine::Routine ScreenShop::UnlockRoutine() {
  _unlocking = true;
  SetBuyButtonsInteractable(false);
  // Holds slot positions, not item ids. It is filled before UnlockItem runs, so the item about to
  // be unlocked can still take part in the highlight.
  std::vector<size_t> lockList;
  for (size_t i = 0; i < _shopItems.size(); ++i) {
    const ShopItem* slot = _shopItems[i].Get();
    if (!slot || slot->Id() == -1 || !IsLocked(slot->Id())) continue;
    lockList.push_back(i);
    engine::Log::Error("Index = " + std::to_string(i));
  }

  const int32_t prize = GenerateIdUnlock();
  // Translates the item id into a slot position. It stays -1 when no slot shows that item, and
  // FinishUnlock then leaves the slots unmarked.
  int prizeSlot = -1;
  for (size_t i = 0; i < _shopItems.size() && prizeSlot < 0; ++i) {
    if (const ShopItem* slot = _shopItems[i].Get(); slot && slot->Id() == prize) prizeSlot = static_cast<int>(i);
  }
  // Comes before the first wait, so hiding the screen during the highlight cuts short the show but
  // not the unlock.
  UnlockItem(prize);

  // With one candidate or none there is nothing to choose between: the prize shows at once and
  // the loop never starts, rather than starting and stopping in the same frame.
  if (lockList.size() >= 2) {
    _rulSound = PlayUiLoop(_sounds.roulette);
    size_t position = 0;
    for (int step = 0; step < HighlightSteps; ++step) {
      co_await engine::SecondsRealtime(HighlightStepSeconds);
      // Uniform among the other positions, so the highlight always moves.
      auto next = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lockList.size()) - 1));
      // Drawing from one fewer and stepping over the current position leaves it out. With 4
      // candidates and position 1, draws of 0, 1 and 2 become 0, 2 and 3.
      if (next >= position) ++next;
      position = next;
      DeselectAll();
      SelectSlot(lockList[position]);
    }
  }
  FinishUnlock(prizeSlot);
}

// Moves the highlight from wherever the hops ended to the prize, then refreshes the model and the
// buy buttons, which depend on the data that the unlock changed.
void ScreenShop::FinishUnlock(int prizeSlot) {
  StopRouletteSound();
  DeselectAll();
  if (prizeSlot >= 0) {
    SelectSlot(static_cast<size_t>(prizeSlot));
    if (ShopItem* slot = _shopItems[static_cast<size_t>(prizeSlot)].Get()) slot->Unlock();
  }
  ShowModel(CurrentItem());
  UpdateBuyButtons();
  PlayUiSound(_sounds.buy);
  ShowFireworks();
  _unlocking = false;
}

// A stopped routine never reaches FinishUnlock, so the flag, the buttons and the looping sound are
// reset here. The win objects are switched off so that the next fireworks start from hidden.
void ScreenShop::OnHide() {
  StopRoutine(_unlockRoutine);
  _unlocking = false;
  SetBuyButtonsInteractable(true);
  HideShowModel();
  for (const engine::Ref<engine::GameObject>& ref : _winObjects) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(false);
  }
  StopRouletteSound();
}

void ScreenShop::StopRouletteSound() {
  // A handle of -1 means no loop is playing; it is reset below so that FinishUnlock followed by
  // OnHide does not stop the same handle twice.
  if (!_sounds.roulette || _rulSound == -1) return;
  engine::SoundManager::Instance().Stop(_rulSound);
  _rulSound = -1;
}

void ScreenShop::ShowFireworks() {
  for (const engine::Ref<engine::GameObject>& ref : _winObjects) {
    if (engine::GameObject* object = ref.Get()) object->SetActive(true);
  }
  PlayUiSound(_sounds.fireworks);
}

// Switches both ways of paying together, so that a second purchase cannot be started from one
// while the other's unlock is running.
void ScreenShop::SetBuyButtonsInteractable(bool interactable) {
  if (engine::Button* buy = _buyButton.Get()) buy->SetInteractable(interactable);
  if (engine::Button* video = _buyAdsButton.Get()) video->SetInteractable(interactable);
}

void ScreenShop::DeselectAll() {
  for (const engine::Ref<ShopItem>& ref : _shopItems) {
    if (ShopItem* slot = ref.Get()) slot->Select(false);
  }
}

void ScreenShop::SelectSlot(size_t index) {
  // Ignores a position past the end, which also covers the call for slot 0 when the shop has no
  // slots.
  if (index >= _shopItems.size()) return;
  if (ShopItem* slot = _shopItems[index].Get()) slot->Select(true);
}

}  // namespace game
