/*
 * Draws one upgrade offer and passes a press of its buy button on to the upgrade controller.
 * SetParts has to come before Init, because Init hooks the click to whichever button is held at
 * that moment and then draws the offer through SetInformation. Offers below the maximum go on to
 * ShowPrice. BuyUpgrade hands the controller a callback that runs SetInformation again, so the
 * display is redrawn from the controller's offer and not from a copy kept here.
 */
#include "game/ui/widgets/UpgradeButton.h"

#include <string>

#include "game/core/LevelServices.h"
#include "game/localization/DLocalizationManager.h"
#include "game/ui/TextFormat.h"
#include "game/ui/UiSound.h"

namespace game {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

void UpgradeButton::SetParts(const Parts& parts) {
  _buyButton = parts.buyButton;
  _costText = parts.costText;
  _adsTransform = parts.adsMarker;
  _moneyTransform = parts.moneyMarker;
  _currentLevel = parts.currentLevel;
  _isMaxLevel = parts.maxLevel;
}

void UpgradeButton::Init(TypeUpgradeEnum typeUpgrade) {
  _currentTypeUpgrade = typeUpgrade;
  if (engine::Button* button = _buyButton.Get()) {
    // Without this, a second Init would subscribe twice and one press would ask for two steps.
    button->OnClick.Clear();
    button->OnClick.Subscribe([this] { BuyUpgrade(); });
  }
  SetInformation();
}

void UpgradeButton::SetInformation() {
  UpgradeController* upgrades = LevelServices::Find<UpgradeController>();
  // With no controller to ask, the widgets keep whatever they showed last.
  if (!upgrades) return;
  const UpgradeController::Offer offer = upgrades->GetOffer(_currentTypeUpgrade);
  engine::Text* levelLabel = _currentLevel.Get();
  if (levelLabel) {
    levelLabel->SetText(FormatText(DLocalizationManager::Instance().GetLocalText(_keyLvl), std::to_string(offer.level)));
  }
  if (engine::Button* button = _buyButton.Get()) button->SetInteractable(!offer.isMaxLevel);
  SetShown(_isMaxLevel, offer.isMaxLevel);
  if (offer.isMaxLevel) {
    SetShown(_adsTransform, false);
    SetShown(_moneyTransform, false);
    if (levelLabel) levelLabel->GetGameObject().SetActive(false);
    return;
  }
  // Brings back the label that an earlier draw at the maximum has hidden.
  if (levelLabel) levelLabel->GetGameObject().SetActive(true);
  ShowPrice(offer);
}

void UpgradeButton::ShowPrice(const UpgradeController::Offer& offer) {
  SetShown(_adsTransform, offer.isVideo);
  SetShown(_moneyTransform, !offer.isVideo);
  if (engine::Text* cost = _costText.Get()) {
    cost->GetGameObject().SetActive(!offer.isVideo);
    cost->SetText(std::to_string(offer.price));
  }
}

void UpgradeButton::BuyUpgrade() {
  UpgradeController* upgrades = LevelServices::Find<UpgradeController>();
  if (!upgrades) return;
  // A video step calls back after the video, when this button may be gone.
  engine::Ref<UpgradeButton> self(this);
  const bool bought = upgrades->LevelUpUpgrade(_currentTypeUpgrade, [self] {
    if (UpgradeButton* button = self.Get()) button->SetInformation();
  });
  // The sound follows the immediate answer, not the later callback.
  PlayUiSound(bought ? _buyClickAudioClip : _buttonClickAudioClip);
}

}  // namespace game
