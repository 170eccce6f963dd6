/*
 * Keeps the scene's screens in one registry and drives their visibility, drawing order and key
 * input. Showing, pushing, popping and hiding through the manager end in a sort, except for
 * HideScreenEvents; the sort puts the registry in key order and copies that order to the sibling
 * indices. Key routing walks the same list from the back, so it depends on the last sort to meet
 * the topmost screen first. The stack is a separate list of references, and a screen can be shown
 * without being in it.
 */
#include "game/ui/GUIController.h"

#include "engine/platform/Input.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/ScreenNotices.h"
#include "game/ui/screens/ScreenMessageExit.h"

namespace game {

namespace {

// The layer counts in whole units and the offset in hundredths: layer 4 with offset 2 gives 4.02,
// which stays below layer 5. Offsets must stay under 100, or a screen reaches the next layer's
// range.
float SortKey(const GUIScreen& screen) {
  return static_cast<float>(screen.ScreenLayer()) + static_cast<float>(screen.OffsetZ()) / 100.0f;
}

}  // namespace

void GUIController::Awake() {
  SetInstance(this);
  SubscribeScreenNotices();
  // At creation rather than at the first frame: the scene's screens can be looked up as soon as
  // the scene is up.
  RegisterScreens();
}

void GUIController::SetCurrentScreens(std::vector<GUIScreen*> screens) { _currentScreens.assign(screens.begin(), screens.end()); }

void GUIController::RegisterScreens() {
  if (_registered) return;
  // Set before the work starts, so a call that comes back here while screens are being built or
  // shown returns at once instead of registering them twice.
  _registered = true;
  CreateScreensFromTemplates();
  for (const auto& screen : _screens) {
    // Switches the object off directly instead of calling Hide, so a new screen plays no disappear
    // effect and gets no OnHide.
    if (GUIScreen* created = screen.Get()) created->GetGameObject().SetActive(false);
  }
  // Must follow the loop above, which would otherwise switch off the placed screens as well.
  for (const auto& placed : _currentScreens) {
    GUIScreen* screen = placed.Get();
    if (!screen) continue;
    _screens.emplace_back(screen);
    screen->Show();
  }
}

void GUIController::CreateScreensFromTemplates() {
  engine::GameObject* root = _screensRoot ? _screensRoot.Get() : &GetGameObject();
  for (const std::string& name : _screenTemplates) {
    engine::GameObject* object = engine::Templates::Instantiate(name, &root->GetTransform());
    if (!object) continue;  // the template catalogue has logged the unknown name
    if (GUIScreen* screen = object->GetComponent<GUIScreen>()) {
      _screens.emplace_back(screen);
    } else {
      engine::Log::Error("Screen template '" + name + "' has no GUIScreen on its root");
    }
  }
}

void GUIController::Update() {
  RouteBackKey();
  RouteSubmitKey();
}

// Returns a fresh list of the live screens, so a callback that sorts the registry during a
// caller's loop does not disturb that loop.
std::vector<GUIScreen*> GUIController::Screens() {
  RegisterScreens();
  std::vector<GUIScreen*> screens;
  for (const auto& screen : _screens) {
    if (GUIScreen* alive = screen.Get()) screens.push_back(alive);
  }
  return screens;
}

GUIScreen* GUIController::FoundScreen(std::type_index typeScreen) {
  for (GUIScreen* screen : Screens()) {
    // Dereferencing gives the object's real class, not GUIScreen. The exact match is what makes
    // the static_cast in the template overload valid.
    if (std::type_index(typeid(*screen)) == typeScreen) return screen;
  }
  return nullptr;
}

void GUIController::ShowScreen(GUIScreen* screen, bool hideAll) {
  if (!screen) return;
  if (hideAll) {
    for (GUIScreen* other : Screens()) {
      // The shown check spares hidden screens another OnHide; the class check keeps the requested
      // screen from being hidden just before it is shown.
      if (other->IsShowed() && typeid(*other) != typeid(*screen)) other->Hide();
    }
    _screenStack.clear();
  }
  screen->Show();
  Sort();
}

void GUIController::PushScreen(GUIScreen* screen, bool isPopup) {
  if (!screen) return;
  if (!isPopup) {
    // Goes through the whole stack, not just its top, because popups leave the screens below them
    // shown. Hide also runs on entries that are already hidden, so their OnHide can repeat.
    for (const auto& stacked : _screenStack) {
      if (GUIScreen* below = stacked.Get()) below->Hide();
    }
  }
  screen->Show();
  _screenStack.emplace_back(screen);
  int offset = 0;
  for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it) {
    if (GUIScreen* stacked = it->Get()) stacked->SetOffsetZ(offset);
    ++offset;
  }
  Sort();
}

void GUIController::PopScreen() {
  if (_screenStack.empty()) return;
  GUIScreen* top = _screenStack.back().Get();
  _screenStack.pop_back();
  if (top) top->Hide();
  // After a popup the screen below is still shown, and the check keeps its effect and OnShow from
  // replaying. Only the new top comes back: with A, popup B and then non-popup C pushed, popping C
  // shows B, and A returns when B is popped.
  if (GUIScreen* below = GetTopPopupScreen(); below && !below->IsShowed()) below->Show();
  Sort();
}

// Returns the back of the stack whether or not it was pushed as a popup; null if the stack is
// empty or that screen is gone.
GUIScreen* GUIController::GetTopPopupScreen() const { return _screenStack.empty() ? nullptr : _screenStack.back().Get(); }

void GUIController::HideAll() {
  for (GUIScreen* screen : Screens()) screen->Hide();
  _screenStack.clear();
  Sort();
}

void GUIController::HideScreen(GUIScreen* screen) {
  if (!screen) return;
  screen->Hide();
  Sort();
}

void GUIController::HideScreenEvents() {
  for (GUIScreen* screen : Screens()) {
    if (screen->IsShowed()) screen->Hide();
  }
}

void GUIController::Sort() {
  RegisterScreens();
  // The comparison and the loop below use each entry unchecked, so references to destroyed screens
  // have to go first.
  std::erase_if(_screens, [](const auto& screen) { return !screen; });
  // The stable sort keeps screens with equal keys in their previous order, so they do not change
  // places from one sort to the next.
  std::stable_sort(_screens.begin(), _screens.end(), [](const auto& a, const auto& b) { return SortKey(*a) < SortKey(*b); });
  for (size_t i = 0; i < _screens.size(); ++i) _screens[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
}

void GUIController::RouteBackKey() {
  if (!engine::Engine::Current().System<engine::UiSystem>().BackPressed()) return;
  if (GUIScreen* screen = TopScreenForBackKey()) return screen->BackButton();
  // Reached when no shown screen accepts the key; the default BackButton of a screen opens the
  // same prompt.
  ShowScreen<ScreenMessageExit>(false);
}

void GUIController::RouteSubmitKey() {
  if (!engine::Engine::Current().GetInput().GetKeyDown(engine::Key::Submit)) return;
  const std::vector<GUIScreen*> screens = Screens();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    // Bars without buttons (the coin bar) let the press through to the screen below.
    engine::Button* button = (*it)->IsShowed() ? (*it)->DefaultButton() : nullptr;
    if (!button) continue;
    engine::Engine::Current().System<engine::UiSystem>().Click(*button);
    // One press clicks one button; going on would also press buttons on the screens underneath.
    return;
  }
}

GUIScreen* GUIController::TopScreenForBackKey() {
  const std::vector<GUIScreen*> screens = Screens();
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if ((*it)->IsShowed() && !(*it)->IgnoreLastScreen()) return *it;
  }
  return nullptr;
}

}  // namespace game
