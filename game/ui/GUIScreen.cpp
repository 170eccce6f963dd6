/*
 * Plays a screen's appear and disappear effects and switches its object on and off around them.
 * Show and Hide set the shown flag, then choose an instant, alpha or scale effect; the alpha one
 * prefers the canvas group and the scale one the inner panel, and both fall back to the screen's
 * own object. One handle keeps the running tween, and starting another effect kills it first. A
 * disappear that uses a tween relies on its end callback to deactivate the object, so that
 * callback must be attached on each such path.
 */
#include "game/ui/GUIScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMessageExit.h"

namespace game {

void GUIScreen::Show() {
  _showed = true;
  // Comes before the routine because the effect activates the object, which may still be inactive
  // from the last Hide.
  PlayAppearEffect();
  StartRoutine(CallOnShowNextFrame());
}

void GUIScreen::Hide() {
  _showed = false;
  PlayDisappearEffect();
  // With the None effect the object is already inactive when this runs; with a tween it is still
  // active and disappearing.
  OnHide();
}

void GUIScreen::BackButton() { GUIController::Instance().ShowScreen<ScreenMessageExit>(false); }

void GUIScreen::BindButton(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick.Clear();
  button->OnClick.Subscribe(std::move(action));
}

engine::Routine GUIScreen::CallOnShowNextFrame() {
  co_await engine::NextFrame();
  OnShow();
}

void GUIScreen::PlayAppearEffect() {
  _effect.Kill();
  GetGameObject().SetActive(true);
  switch (_appearEffect) {
    // An earlier Scale disappear without a panel leaves this transform at 0, so the full scale has
    // to be restored here.
    case EffectType::None: GetTransform().SetLocalScale(glm::vec3(1.0f)); return;
    case EffectType::Alpha: return AppearAlpha();
    case EffectType::Scale: return AppearScale();
  }
}

void GUIScreen::PlayDisappearEffect() {
  _effect.Kill();
  switch (_fadeEffect) {
    case EffectType::None: return Deactivate();
    case EffectType::Alpha: return DisappearAlpha();
    case EffectType::Scale: return DisappearScale();
  }
}

void GUIScreen::AppearAlpha() {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) {
    SetOwnGraphicsAlpha(0.0f);
    // No end callback is attached on this path, so EndEffect does not run for an Alpha appear
    // without a group.
    _effect = FadeOwnGraphics(1.0f);
    return;
  }
  // Undoes DisappearAlpha, which switches the panel off as its fade begins.
  if (engine::RectTransform* panel = _panelScreenTransform.Get()) panel->GetGameObject().SetActive(true);
  // The fade-in starts from 0 even when it interrupts a disappear halfway.
  group->SetAlpha(0.0f);
  engine::Ref<engine::CanvasGroup> target(group);
  _effect =
      engine::Tween::FadeTo(*group, 1.0f, EffectDuration, {.realtime = true}).OnComplete(Guarded([target](GUIScreen& screen) {
        target->SetAlpha(1.0f);
        screen.EndEffect();
      }));
}

void GUIScreen::AppearScale() {
  engine::RectTransform* panel = _panelScreenTransform.Get();
  if (!panel) {
    engine::Transform& transform = GetTransform();
    transform.SetLocalScale(glm::vec3(0.0f));
    _effect = engine::Tween::ScaleTo(transform, 1.0f, EffectDuration, {.ease = engine::Ease::OutExpo, .realtime = true})
                  .OnComplete([&transform] { transform.SetLocalScale(glm::vec3(1.0f)); });
    return;
  }
  engine::Transform& panelTransform = panel->GetTransform();
  // The handle covers only this screen's own latest effect. This also stops other tweens on the
  // panel, which would compete for its scale.
  engine::Tween::Kill(&panelTransform);
  panelTransform.SetLocalScale(glm::vec3(0.0f));
  _effect = engine::Tween::ScaleTo(panelTransform, 1.0f, EffectDuration, {.realtime = true})
                .OnComplete(Guarded([&panelTransform](GUIScreen& screen) {
                  panelTransform.SetLocalScale(glm::vec3(1.0f));
                  screen.EndEffect();
                }));
}

void GUIScreen::DisappearAlpha() {
  engine::CanvasGroup* group = _canvasGroup.Get();
  if (!group) {
    _effect = FadeOwnGraphics(0.0f);
    // With no graphics the handle is empty and no end callback could fire, so the object would
    // stay active without this direct call.
    if (!_effect) return Deactivate();  // nothing to fade
    _effect.OnComplete(Guarded([](GUIScreen& screen) { screen.Deactivate(); }));
    return;
  }
  // The panel vanishes at once; only what else the group covers is seen fading.
  if (engine::RectTransform* panel = _panelScreenTransform.Get()) panel->GetGameObject().SetActive(false);
  engine::Ref<engine::CanvasGroup> target(group);
  _effect =
      engine::Tween::FadeTo(*group, 0.0f, EffectDuration, {.realtime = true}).OnComplete(Guarded([target](GUIScreen& screen) {
        target->SetAlpha(0.0f);
        screen.Deactivate();
      }));
}

void GUIScreen::DisappearScale() {
  engine::RectTransform* panel = _panelScreenTransform.Get();
  if (!panel) {
    _effect = engine::Tween::ScaleTo(GetTransform(), 0.0f, EffectDuration, {.ease = engine::Ease::OutExpo, .realtime = true})
                  .OnComplete(Guarded([](GUIScreen& screen) { screen.Deactivate(); }));
    return;
  }
  engine::Transform& panelTransform = panel->GetTransform();
  engine::Tween::Kill(&panelTransform);
  _effect = engine::Tween::ScaleTo(panelTransform, 0.0f, EffectDuration, {.realtime = true})
                .OnComplete(Guarded([](GUIScreen& screen) { screen.Deactivate(); }));
}

// One tween drives all the graphics on this object, taking its start value from the first:
// graphics at 0.8 and 0.5 both begin a fade-out from 0.8. Returns an empty handle when there is
// nothing to fade, which callers must check before attaching a callback.
engine::TweenHandle GUIScreen::FadeOwnGraphics(float alpha) {
  std::vector<engine::Graphic*> graphics = GetGameObject().GetComponents<engine::Graphic>();
  if (graphics.empty()) return {};
  engine::Ref<engine::Graphic> first(graphics.front());
  return engine::Tween::To<float>([first] { return first ? first->GetColor().a : 0.0f; },
                                  [this](const float& value) { SetOwnGraphicsAlpha(value); }, alpha, EffectDuration,
                                  {.realtime = true})
      .SetTarget(*this);
}

void GUIScreen::SetOwnGraphicsAlpha(float alpha) {
  // Looks the graphics up again on each call, so a running fade keeps no list of pointers that
  // could go stale.
  for (engine::Graphic* graphic : GetGameObject().GetComponents<engine::Graphic>()) graphic->SetAlpha(alpha);
}

std::function<void()> GUIScreen::Guarded(std::function<void(GUIScreen&)> action) {
  engine::Ref<GUIScreen> self(this);
  return [self, action = std::move(action)] {
    if (GUIScreen* screen = self.Get()) action(*screen);
  };
}

void GUIScreen::Deactivate() { GetGameObject().SetActive(false); }

void GUIScreen::SetDefaultButton(engine::Button* button) { _defaultButton = button; }

engine::Button* GUIScreen::DefaultButton() const {
  auto pressable = [](const engine::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
  };
  // The chosen button must pass the same test as the others: if it is hidden or not interactable,
  // the search below takes over. A null result lets the submit key pass on to the next screen
  // down.
  if (engine::Button* chosen = _defaultButton.Get(); pressable(chosen)) return chosen;
  for (engine::Button* button : GetGameObject().GetComponentsInChildren<engine::Button>()) {
    if (pressable(button)) return button;
  }
  return nullptr;
}

}  // namespace game
