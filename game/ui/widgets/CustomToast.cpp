/*
 * Shows short messages by fading a canvas group in and out, and makes the newest panel the target
 * of the device's toasts. Awake takes over the device hook and remembers the owner in a file-wide
 * pointer, which OnDestroy uses to release the hook only if it is still this panel's. Each Show
 * replaces the message and restarts the fade.
 */
#include "game/ui/widgets/CustomToast.h"

#include "engine/platform/DeviceServices.h"
#include "engine/tween/Tween.h"
#include "game/shop/ShopManager.h"
#include "game/ui/widgets/ToastMessage.h"

namespace game {

namespace {

// The toast the device's hook shows on; a later toast takes the hook over.
const CustomToast* hookOwner = nullptr;

}  // namespace

void CustomToast::Awake() {
  // Once for the whole run, whichever panel wakes first: the message goes to the scene's panel.
  static const char purchaseRefusedKey = 0;
  // The key is static and so has the same address for each panel, and the handler captures
  // nothing, so it does not depend on the panel that subscribed it.
  ShopManager::PurchaseRefused().Subscribe(&purchaseRefusedKey,
                                           [](const std::string& message) { ToastMessage::ShowCustom(message); });
  hookOwner = this;
  engine::Ref<CustomToast> self(this);
  engine::DeviceServices::Instance().SetToastHook([self](const std::string& message) {
    if (CustomToast* toast = self.Get()) toast->Show(message);
  });
}

void CustomToast::Start() {
  if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
}

void CustomToast::OnDestroy() {
  // If a newer panel has taken the hook over, clearing it here would silence that one.
  if (hookOwner != this) return;
  hookOwner = nullptr;
  engine::DeviceServices::Instance().SetToastHook(nullptr);
}

const std::string& CustomToast::Message() const {
  // A static empty string, so the returned reference stays valid when there is no label.
  static const std::string none;
  const engine::Text* text = _text.Get();
  return text ? text->GetText() : none;
}

void CustomToast::Show(const std::string& message) {
  // The old sequence has to go first, or its pending fade-out would hide the new message early.
  _sequence.Kill();
  if (engine::Text* text = _text.Get()) text->SetText(message);
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) return;
  engine::Tween::Kill(group);
  group->SetAlpha(0.0f);
  // With the defaults a message lasts 1.2 s in all: 0.2 fading in, 0.8 held, 0.2 fading out.
  _sequence = engine::Tween::CreateSequence({.realtime = true})
                  .Append(engine::Tween::FadeTo(*group, 1.0f, _animaTime))
                  .AppendInterval(_showTime)
                  .Append(engine::Tween::FadeTo(*group, 0.0f, _animaTime));
}

}  // namespace game
