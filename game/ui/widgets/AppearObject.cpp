/*
 * Moves an element between its two positions with tweens that run on real time. Each public move
 * first fetches the components it needs and kills the running tweens, so a new move takes over
 * from wherever the last one left the element. Appear and Hide share Slide, which reports the end
 * of the move, while HideForce sets the hidden state directly.
 */
#include "game/ui/widgets/AppearObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

// The alpha fade is a little quicker than the slide, so the element is solid before it lands.
constexpr float AlphaShare = 0.8f;

}  // namespace

void AppearObject::Awake() { _rectTransform = GetGameObject().GetComponent<engine::RectTransform>(); }

// Repeated at each move because a caller may act before this component's Awake, as a screen hiding
// its title from its own Awake can. A canvas group set beforehand is kept.
void AppearObject::FetchParts() {
  if (!_rectTransform) _rectTransform = GetGameObject().GetComponent<engine::RectTransform>();
  if (!_canvasGroup) _canvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
}

float AppearObject::Alpha() const {
  const engine::CanvasGroup* group = _canvasGroup.Get();
  return group ? group->Alpha() : 1.0f;
}

void AppearObject::StopTweens() {
  if (engine::RectTransform* rect = _rectTransform.Get()) engine::Tween::Kill(rect);
  if (engine::CanvasGroup* group = _canvasGroup.Get()) engine::Tween::Kill(group);
}

void AppearObject::Slide(glm::vec2 position, bool shown) {
  engine::RectTransform* rect = _rectTransform.Get();
  // Without a RectTransform nothing moves and the completion is not called.
  if (!rect) return;
  // The callback goes through a Ref, so a slide that ends after the component is destroyed calls
  // nothing.
  engine::Ref<AppearObject> self(this);
  engine::Tween::AnchorPosTo(*rect, position, _moveDuration, {.ease = engine::Ease::Linear, .realtime = true})
      .OnComplete([self, shown] {
        AppearObject* appear = self.Get();
        if (appear && appear->_onComplete) appear->_onComplete(shown);
      });
}

void AppearObject::Appear(bool changeAlpha, bool setSiblingIndex) {
  FetchParts();
  StopTweens();
  Slide(_showLocalPosition, true);
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (changeAlpha && group) {
    engine::Ref<engine::CanvasGroup> groupRef(group);
    // Touches return only once the fade ends: with the default 0.5 s move that is after 0.4 s,
    // shortly before the slide lands.
    engine::Tween::FadeTo(*group, 1.0f, AlphaShare * _moveDuration, {.realtime = true}).OnComplete([groupRef] {
      if (engine::CanvasGroup* faded = groupRef.Get()) faded->SetBlocksRaycasts(true);
    });
  }
  if (setSiblingIndex) GetTransform().SetAsLastSibling();
}

void AppearObject::Hide(bool changeAlpha) {
  FetchParts();
  StopTweens();
  engine::CanvasGroup* group = _canvasGroup.Get();
  // Turned off before the slide starts, so an element on its way out cannot catch a press.
  if (group) group->SetBlocksRaycasts(false);
  Slide(_hideLocalPosition, false);
  if (changeAlpha && group) engine::Tween::FadeTo(*group, 0.0f, AlphaShare * _moveDuration, {.realtime = true});
}

void AppearObject::HideForce(bool changeAlpha) {
  FetchParts();
  StopTweens();
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (group) group->SetBlocksRaycasts(false);
  if (engine::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition(_hideLocalPosition);
  if (changeAlpha && group) group->SetAlpha(0.0f);
}

}  // namespace game
