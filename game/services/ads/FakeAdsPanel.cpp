/*
 * Shows one placeholder ad and turns the button pressed into at most one of its actions, followed
 * by the close callback. SetParts wires the buttons, Init loads the message and callbacks for each
 * ad, and Answer empties them before running any. A set close callback marks an ad as unanswered.
 */
#include "game/services/ads/FakeAdsPanel.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

namespace game {

void FakeAdsPanel::SetParts(engine::Text* text, engine::Button* closeButton, engine::Button* skippButton,
                            engine::Button* cancelButton) {
  fakeAdevertText = text;
  _closeButton = closeButton;
  _skippButton = skippButton;
  _cancelButton = cancelButton;
  Bind(closeButton, &FakeAdsPanel::OnClose);
  Bind(skippButton, &FakeAdsPanel::OnSkipp);
  Bind(cancelButton, &FakeAdsPanel::OnCancel);
}

void FakeAdsPanel::Bind(engine::Button* button, void (FakeAdsPanel::*handler)()) {
  if (!button) return;
  // Dropped first, so running SetParts again with the same button leaves one subscription.
  button->OnClick.Unsubscribe(this);
  button->OnClick.Subscribe(this, [this, handler] { (this->*handler)(); });
}

void FakeAdsPanel::Init(const std::string& message, Action finish, Action cancel, Action skip, Action onClose) {
  ++_shownCount;
  finishAction = std::move(finish);
  cancelAction = std::move(cancel);
  skippAction = std::move(skip);
  close = std::move(onClose);
  if (engine::Text* text = fakeAdevertText.Get()) text->SetText(message);
  // Only cancel and skip are toggled; close also works without a finish action.
  if (engine::Button* button = _cancelButton.Get()) button->GetGameObject().SetActive(static_cast<bool>(cancelAction));
  if (engine::Button* button = _skippButton.Get()) button->GetGameObject().SetActive(static_cast<bool>(skippAction));
}

void FakeAdsPanel::Answer(Action FakeAdsPanel::*answer) {
  // Taken first: each ad is answered once, and the answer may open the next ad.
  Action action = std::exchange(this->*answer, nullptr);
  Action onClose = std::exchange(close, nullptr);
  finishAction = skippAction = cancelAction = nullptr;
  // If the action of ad 1 calls Init, the count becomes 2 and ad 1's onClose is skipped.
  const unsigned shown = _shownCount;
  if (action) action();
  if (onClose && shown == _shownCount) onClose();
}

void FakeAdsPanel::OnDestroy() {
  if (HoldsCallbacks()) Answer(&FakeAdsPanel::cancelAction);
}

}  // namespace game
