#pragma once
// Slides a UI element between a hidden and a shown anchored position (canvas units), fading its
// group alpha alongside, on real time so it also plays while the game clock stands still. The
// result screens bring their title and decoration in with it.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

class AppearObject final : public engine::Component {
 public:
  // Called with true when a slide-in ends, with false when a slide-out ends.
  using Completion = std::function<void(bool shown)>;

  void SetPositions(glm::vec2 showLocalPosition, glm::vec2 hideLocalPosition) {
    _showLocalPosition = showLocalPosition;
    _hideLocalPosition = hideLocalPosition;
  }
  // Optional: taken from the element at the first Appear when unset.
  void SetCanvasGroup(engine::CanvasGroup* group) { _canvasGroup = group; }
  void Init(float duration, Completion onComplete) {
    _moveDuration = duration;
    _onComplete = std::move(onComplete);
  }
  void Init(Completion onComplete) { _onComplete = std::move(onComplete); }
  float MoveDuration() const { return _moveDuration; }
  // The current group alpha (1 without a group).
  float Alpha() const;

  void Appear() { Appear(false, true); }
  // Slides in; with changeAlpha also fades in and takes touches again; with setSiblingIndex
  // draws over its siblings.
  void Appear(bool changeAlpha, bool setSiblingIndex);
  // Slides out; stops taking touches at once.
  void Hide(bool changeAlpha);
  // Snaps to the hidden position (and alpha 0) without a callback.
  void HideForce(bool changeAlpha);

 protected:
  void Awake() override;

 private:
  void FetchParts();
  void StopTweens();
  void Slide(glm::vec2 position, bool shown);

  float _moveDuration = 0.5f;
  glm::vec2 _showLocalPosition{0.0f};
  glm::vec2 _hideLocalPosition{0.0f};
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::RectTransform> _rectTransform;
  Completion _onComplete;
};

}  // namespace game
