#pragma once
// The screen manager of a scene: creates the screens from their templates when it is created,
// shows and hides them, keeps them in drawing order by layer, keeps a stack of pushed screens
// and routes the back key to the topmost screen that takes it. It owns the screens it created
// (under the screens root until the scene unloads); screens placed in the scene are only
// registered. No screen ever leaves the registry.

#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Singleton.h"
#include "game/ui/GUIScreen.h"

namespace game {

class GUIController final : public Singleton<GUIController> {
 public:
  // The root canvas's rectangle (the banner zone converts pixels to canvas units with it).
  engine::RectTransform* CanvasRectTransform() const { return _canvasRectTransform.Get(); }
  void SetCanvasRectTransform(engine::RectTransform* rect) { _canvasRectTransform = rect; }
  // Parent of the screens built from templates; the manager's own object when unset.
  void SetScreensRoot(engine::GameObject* root) { _screensRoot = root; }
  // Templates built (hidden) when the manager is created, in this order: set them while the
  // scene is built, before the manager wakes.
  void SetScreenTemplates(std::vector<std::string> templates) { _screenTemplates = std::move(templates); }
  // Screens already in the scene: registered after the templates' ones, and shown.
  void SetCurrentScreens(std::vector<GUIScreen*> screens);

  // Every registered screen; after a sort, in drawing order (the last draws on top).
  std::vector<GUIScreen*> Screens();
  int CountScreenInStack() const { return static_cast<int>(_screenStack.size()); }

  // The first registered screen whose class is exactly T (not a subclass), or nullptr.
  template <class T>
  T* FoundScreen() {
    return static_cast<T*>(FoundScreen(typeid(T)));
  }
  GUIScreen* FoundScreen(std::type_index typeScreen);

  // Shows the screen (replaying its effect and OnShow if it is already shown); with hideAll,
  // first hides the shown screens of other classes and clears the stack.
  void ShowScreen(GUIScreen* screen, bool hideAll);
  template <class T>
  void ShowScreen(bool hideAll) {
    if (GUIScreen* screen = Require<T>()) ShowScreen(screen, hideAll);
  }
  // Shows the screen on top of the stack; unless it is a popup, the stacked screens hide first.
  void PushScreen(GUIScreen* screen, bool isPopup);
  template <class T>
  void PushScreen(bool isPopup) {
    if (GUIScreen* screen = Require<T>()) PushScreen(screen, isPopup);
  }
  // Hides the top of the stack and shows the one below it again.
  void PopScreen();
  GUIScreen* GetTopPopupScreen() const;
  // Hides every screen, also the hidden ones (their OnHide runs again), and clears the stack.
  void HideAll();
  // Hides one screen; a pushed screen stays in the stack.
  void HideScreen(GUIScreen* screen);
  template <class T>
  void HideScreen() {
    if (GUIScreen* screen = Require<T>()) HideScreen(screen);
  }
  // Hides every shown screen, leaving the stack and the order alone.
  void HideScreenEvents();

 protected:
  void Awake() override;
  void Update() override;

 private:
  template <class T>
  GUIScreen* Require() {
    GUIScreen* screen = FoundScreen<T>();
    if (!screen) engine::Log::Warning("Screen " + engine::QualifiedTypeName<T>() + " not found!");
    return screen;
  }
  // Builds the templates' screens (hidden), then registers and shows the placed ones; once,
  // at creation or when a screen is asked for before.
  void RegisterScreens();
  void CreateScreensFromTemplates();
  void Sort();
  void RouteBackKey();
  // The gamepad's A presses the default button of the topmost shown screen.
  void RouteSubmitKey();
  GUIScreen* TopScreenForBackKey();

  engine::Ref<engine::RectTransform> _canvasRectTransform;
  engine::Ref<engine::GameObject> _screensRoot;
  std::vector<engine::Ref<GUIScreen>> _currentScreens;
  std::vector<std::string> _screenTemplates;
  std::vector<engine::Ref<GUIScreen>> _screens;
  std::vector<engine::Ref<GUIScreen>> _screenStack;  // the top is the back
  bool _registered = false;
};

}  // namespace game
