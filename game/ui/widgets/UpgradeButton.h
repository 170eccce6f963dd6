#pragma once
// One upgrade offer on the main menu: the attribute's level, the price of its next step (coins,
// or a video marker for a rewarded-video step) or the maximum label, and the buy button. The
// upgrade controller owns the rules; this only shows them and asks it to buy. The labels and
// markers are children of the button and not owned.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/progression/TypeUpgradeEnum.h"
#include "game/progression/UpgradeController.h"

namespace game {

class UpgradeButton final : public engine::Component {
 public:
  struct Parts {
    engine::Button* buyButton = nullptr;
    engine::Text* costText = nullptr;
    engine::GameObject* adsMarker = nullptr;    // shown for a rewarded-video step
    engine::GameObject* moneyMarker = nullptr;  // shown for a coin step
    engine::Text* currentLevel = nullptr;
    engine::GameObject* maxLevel = nullptr;  // shown at the maximum level
  };
  void SetParts(const Parts& parts);
  void SetSounds(const engine::AudioClip* buttonClick, const engine::AudioClip* buyClick) {
    _buttonClickAudioClip = buttonClick;
    _buyClickAudioClip = buyClick;
  }
  TypeUpgradeEnum CurrentTypeUpgrade() const { return _currentTypeUpgrade; }

  void Init(TypeUpgradeEnum typeUpgrade);
  // Redraws level, price and maximum from the upgrade controller and the save data.
  void SetInformation();
  void BuyUpgrade();

 private:
  void ShowPrice(const UpgradeController::Offer& offer);

  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Text> _costText;
  engine::Ref<engine::GameObject> _adsTransform;
  engine::Ref<engine::GameObject> _moneyTransform;
  engine::Ref<engine::Text> _currentLevel;
  engine::Ref<engine::GameObject> _isMaxLevel;
  std::string _keyLvl = "title_lvl";
  const engine::AudioClip* _buttonClickAudioClip = nullptr;
  const engine::AudioClip* _buyClickAudioClip = nullptr;
  TypeUpgradeEnum _currentTypeUpgrade = TypeUpgradeEnum::Speed;
};

}  // namespace game
