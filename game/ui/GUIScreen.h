#pragma once
// Base of every screen: a component on the root object of one screen, shown and hidden by the
// screen manager (GUIController) with a short appear or disappear effect on the whole screen or
// on its inner panel. The effects run on real time, so screens still come and go while the game
// clock is stopped (exit prompt, advertisements).

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ScreenLayer.h"

namespace engine {
class Button;
}

namespace game {

class GUIScreen : public engine::Component {
 public:
  enum class EffectType : int32_t { Scale = 0, Alpha = 1, None = 2 };
  // Seconds of real time every appear and disappear effect takes.
  static constexpr float EffectDuration = 0.2f;

  game::ScreenLayer ScreenLayer() const { return _guiLayer; }
  void SetScreenLayer(game::ScreenLayer layer) { _guiLayer = layer; }
  // Fine order inside the layer; the manager numbers pushed screens with it.
  int32_t OffsetZ() const { return _offsetZ; }
  void SetOffsetZ(int32_t offset) { _offsetZ = offset; }
  EffectType AppearEffect() const { return _appearEffect; }
  EffectType FadeEffect() const { return _fadeEffect; }
  // Pair the two sensibly: an Alpha disappear leaves the group at 0, which only an Alpha appear
  // brings back.
  void SetEffects(EffectType appear, EffectType fade) {
    _appearEffect = appear;
    _fadeEffect = fade;
  }
  // The inner panel that the Scale effects scale and the Alpha effects switch; optional.
  engine::RectTransform* PanelScreenTransform() const { return _panelScreenTransform.Get(); }
  void SetPanelScreenTransform(engine::RectTransform* panel) { _panelScreenTransform = panel; }
  // The group whose alpha the Alpha effects fade; without one they fade the screen's own graphics.
  engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }
  void SetCanvasGroup(engine::CanvasGroup* group) { _canvasGroup = group; }
  // A screen with this flag never receives the back key.
  // The button the gamepad's A presses while this screen is on top (none: the first one that can be pressed).
  void SetDefaultButton(engine::Button* button);
  engine::Button* DefaultButton() const;

  bool IgnoreLastScreen() const { return _ignoreLastScreen; }
  void SetIgnoreLastScreen(bool ignore) { _ignoreLastScreen = ignore; }

  // True from the moment the screen is shown until it is hidden; a hidden screen's object stays
  // active until its disappear effect ends.
  bool IsShowed() const { return _showed; }
  bool IsShown() const { return IsShowed(); }

  // The manager's steps (call the manager instead): Show plays the appear effect and calls
  // OnShow one frame later; Hide plays the disappear effect and calls OnHide at once.
  void Show();
  void Hide();

  virtual void UpdateListener() {}
  // The back key reached this screen; by default it opens the exit prompt.
  virtual void BackButton();
  virtual void ShowTips() {}

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
  // An appear effect on the panel or the group alpha has finished.
  virtual void EndEffect() {}
  // Makes `action` the button's only click listener; a missing button is skipped.
  static void BindButton(engine::Button* button, std::function<void()> action);

 private:
  void PlayAppearEffect();
  void PlayDisappearEffect();
  void AppearAlpha();
  void AppearScale();
  void DisappearAlpha();
  void DisappearScale();
  engine::TweenHandle FadeOwnGraphics(float alpha);
  void SetOwnGraphicsAlpha(float alpha);
  void Deactivate();
  // An effect's end callback that does nothing once this screen is gone (the tween may target
  // an object that outlives it).
  std::function<void()> Guarded(std::function<void(GUIScreen&)> action);
  engine::Routine CallOnShowNextFrame();

  game::ScreenLayer _guiLayer = game::ScreenLayer::None;
  int32_t _offsetZ = 0;
  EffectType _appearEffect = EffectType::None;
  EffectType _fadeEffect = EffectType::None;
  engine::Ref<engine::RectTransform> _panelScreenTransform;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  bool _showed = false;
  bool _ignoreLastScreen = false;
  engine::Ref<engine::Button> _defaultButton;
  // The effect playing now; a new effect stops it, so a late disappear never deactivates a screen
  // that was shown again meanwhile.
  engine::TweenHandle _effect;
};

}  // namespace game
