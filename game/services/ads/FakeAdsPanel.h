#pragma once
// The placeholder advertisement on "AdCanvas": a message and up to three buttons. Close finishes
// the ad, Skip skips it, Cancel fails it; each then runs the close callback. The cancel and skip
// buttons show only when their callback is given. Destroyed while an ad is up, it cancels it.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FakeAdsPanel final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The label and buttons it drives; binds the buttons.
  void SetParts(engine::Text* fakeAdevertText, engine::Button* closeButton, engine::Button* skippButton,
                engine::Button* cancelButton);
  void Init(const std::string& message, Action finishAction, Action cancelAction, Action skippAction, Action close);

  engine::Text* FakeAdevertText() const { return fakeAdevertText.Get(); }
  engine::Button* CloseButton() const { return _closeButton.Get(); }
  engine::Button* SkippButton() const { return _skippButton.Get(); }
  engine::Button* CancelButton() const { return _cancelButton.Get(); }
  // An ad is up and has not been answered.
  bool HoldsCallbacks() const { return static_cast<bool>(close); }

  void OnClose() { Answer(&FakeAdsPanel::finishAction); }
  void OnSkipp() { Answer(&FakeAdsPanel::skippAction); }
  void OnCancel() { Answer(&FakeAdsPanel::cancelAction); }

 protected:
  void OnDestroy() override;

 private:
  void Answer(Action FakeAdsPanel::*answer);
  void Bind(engine::Button* button, void (FakeAdsPanel::*handler)());

  engine::Ref<engine::Text> fakeAdevertText;
  engine::Ref<engine::Button> _closeButton, _skippButton, _cancelButton;
  Action finishAction, skippAction, cancelAction, close;
  // Counts Init calls, so an answer that opened the next ad does not close it.
  unsigned _shownCount = 0;
};

}  // namespace game
