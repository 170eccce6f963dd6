#pragma once
// The toast panel: a short message that fades in over the screens, stays a moment and fades out,
// on real time so it also shows while the game clock stands still. While it lives it is the
// device's toast (engine::DeviceServices::ShowToast lands here).

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class CustomToast final : public engine::Component {
 public:
  void SetParts(engine::CanvasGroup* canvasGroup, engine::Text* text) {
    _canvasGroup = canvasGroup;
    _text = text;
  }
  // Seconds the message stays fully visible, and each fade takes.
  float ShowTime() const { return _showTime; }
  void SetShowTime(float seconds) { _showTime = seconds; }
  float AnimaTime() const { return _animaTime; }
  const std::string& Message() const;

  // Shows the message from alpha 0; a message still showing is replaced.
  void Show(const std::string& message);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _text;
  float _showTime = 0.8f;
  float _animaTime = 0.2f;
  engine::TweenHandle _sequence;
};

}  // namespace game
