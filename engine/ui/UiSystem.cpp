/*
 * Keeps the UI's canvases and layout groups, draws them into a command list and routes pointer
 * events to handlers. Drawing, hit testing and name lookup share one depth-first walk that passes
 * opacity, raycast blocking and clip down the tree, so a hit agrees with what is drawn on top. A
 * press stores its handler in _gestures under the pointer id, and later events of that id go there
 * until the up removes the entry. Update and BuildDrawList refresh the layout first; RaycastTop
 * and PressAt use it as it stands.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <set>

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Button.h"

namespace engine {
namespace {
// What the objects above pass down to an object during a walk.
struct WalkState {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  std::optional<UiRect> clip;
};

UiRect Intersect(const UiRect& a, const UiRect& b) {
  UiRect r{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  // Boxes that do not overlap would come out inverted: 0..10 and 20..30 give min 20 and max 10.
  // Raising max to 20 makes that an empty box instead.
  r.max = glm::max(r.max, r.min);
  return r;
}

bool Inside(const UiRect& r, glm::vec2 p) { return p.x >= r.min.x && p.x <= r.max.x && p.y >= r.min.y && p.y <= r.max.y; }

// Takes the state by value, so changes reach this object and its children but not its siblings.
WalkState Enter(const GameObject& object, WalkState state) {
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
    // An ignoring group replaces the inherited values: under a parent alpha of 0.5, its own 0.8
    // stays 0.8, where an ordinary group would give 0.4. The clip is inherited either way.
    if (group->IgnoreParentGroups()) {
      state.alpha = group->Alpha();
      state.blocksRaycasts = group->BlocksRaycasts();
    } else {
      state.alpha *= group->Alpha();
      state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
  }
  const auto* mask = object.GetComponent<RectMask>();
  const auto* rect = object.GetComponent<RectTransform>();
  if (mask && mask->Enabled() && rect) {
    const UiRect bounds = rect->WindowRect();
    // Nested masks can only narrow the clip. It applies to the mask object's own graphics too,
    // since they are visited with this state.
    state.clip = state.clip ? Intersect(*state.clip, bounds) : bounds;
  }
  return state;
}

// Visits the active objects under `object` in drawing order.
template <class Visit>
void Walk(GameObject& object, const WalkState& above, Visit& visit) {
  if (!object.ActiveInHierarchy()) return;
  const WalkState state = Enter(object, above);
  visit(object, state);
  // Children come after their parent and in list order, so later visits lie on top.
  for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), state, visit);
}

template <class Visit>
void WalkCanvases(const std::vector<Canvas*>& canvases, Visit&& visit) {
  for (Canvas* canvas : canvases) Walk(canvas->GetGameObject(), WalkState{}, visit);
}

template <class Visit>
void ForEachGraphic(const GameObject& object, Visit&& visit) {
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled()) visit(*graphic);
  }
}

// A canvas below another one is reached by the walk of its root; listing it as well would visit
// its objects twice.
bool IsRootCanvas(const Canvas& canvas) {
  for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
    if (t->GetGameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

glm::vec2 CenterOf(const RectTransform& rect) { return (rect.Placement().rect.min + rect.Placement().rect.max) * 0.5f; }

const char* Name(const Graphic* graphic) { return graphic ? graphic->GetGameObject().Name().c_str() : "nothing"; }
}  // namespace

void UiSystem::Register(Canvas& canvas) {
  if (std::none_of(_canvases.begin(), _canvases.end(), [&](const Ref<Canvas>& c) { return c.Is(&canvas); })) {
    _canvases.emplace_back(&canvas);
  }
}

void UiSystem::Unregister(Canvas& canvas) {
  // Also sweeps out references that have gone empty.
  std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Is(&canvas); });
}

void UiSystem::Register(LayoutGroup& group) {
  if (std::none_of(_layoutGroups.begin(), _layoutGroups.end(), [&](const Ref<LayoutGroup>& g) { return g.Is(&group); })) {
    _layoutGroups.emplace_back(&group);
  }
}

void UiSystem::Unregister(LayoutGroup& group) {
  std::erase_if(_layoutGroups, [&](const Ref<LayoutGroup>& g) { return !g || g.Is(&group); });
}

void UiSystem::Shutdown() {
  _canvases.clear();
  _layoutGroups.clear();
  _gestures.clear();
  _lastRefused.Reset();
}

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> canvases;
  for (const auto& ref : _canvases) {
    Canvas* canvas = ref.Get();
    if (canvas && canvas->IsActiveAndEnabled() && IsRootCanvas(*canvas)) canvases.push_back(canvas);
  }
  // Lower sort orders come first and so are drawn underneath. The stable sort keeps registration
  // order between equals.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
  return canvases;
}

void UiSystem::Update() {
  // Handlers are picked by hit tests on the rects, so the layout has to be current before the
  // events go out.
  RefreshLayout();
  // Copied: a handler may push more events (automation) or change the UI under the walk.
  const std::vector<PointerEvent> events = Input::Current().PointerEvents();
  for (const PointerEvent& event : events) Dispatch(event);
}

void UiSystem::RefreshLayout() {
  std::vector<std::pair<int, LayoutGroup*>> groups;  // by depth in the hierarchy
  for (const Ref<LayoutGroup>& ref : _layoutGroups) {
    LayoutGroup* group = ref.Get();
    if (!group || !group->IsActiveAndEnabled()) continue;
    int depth = 0;
    for (const Transform* t = group->GetTransform().Parent(); t; t = t->Parent()) ++depth;
    groups.emplace_back(depth, group);
  }
  // Parents first, so a group inside a group sees its own final rect.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [depth, group] : groups) group->Layout();
}

void UiSystem::BuildDrawList(UiDrawList& list) {
  list.Clear();
  RefreshLayout();
  WalkCanvases(Canvases(), [&list](GameObject& object, const WalkState& state) {
    const UiDrawContext context{list, state.alpha, state.clip};
    ForEachGraphic(object, [&](Graphic& graphic) { graphic.Draw(context); });
  });
}

bool UiSystem::BackPressed() const { return Input::Current().GetKeyDown(Key::Escape); }

Graphic* UiSystem::RaycastTop(glm::vec2 windowPoint) const {
  // There is no early exit: each later hit in drawing order replaces the earlier one, which leaves
  // the topmost.
  Graphic* top = nullptr;
  WalkCanvases(Canvases(), [&](GameObject& object, const WalkState& state) {
    // This skips only the object itself. Its children are still visited, and a group there that
    // ignores its parents can turn raycasts back on.
    if (!state.blocksRaycasts || (state.clip && !Inside(*state.clip, windowPoint))) return;
    ForEachGraphic(object, [&](Graphic& graphic) {
      if (graphic.RaycastTarget() && graphic.Hits(windowPoint)) top = &graphic;
    });
  });
  return top;
}

PointerHandler* UiSystem::HandlerFor(Graphic* hit) {
  if (!hit) return nullptr;
  for (Transform* t = &hit->GetTransform(); t; t = t->Parent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      // Disabled handlers are passed over, so the press can fall to an ancestor.
      if (handler && component->IsActiveAndEnabled()) return handler;
    }
    // The nearest canvas is the last object searched, after its own components have had their
    // turn.
    if (t->GetGameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void UiSystem::Dispatch(const PointerEvent& event) {
  const int id = event.pointerId;
  if (event.type == PointerEvent::Type::Down) {
    PointerHandler* handler = HandlerFor(RaycastTop(event.position));
    Gesture gesture{nullptr, event.position, event.position, false};
    if (auto* component = dynamic_cast<Component*>(handler)) gesture.handler = component;
    // Stored even when nothing took the press, so the rest of the gesture finds an empty handler
    // and is dropped. A second down with the same id replaces the old gesture.
    _gestures[id] = gesture;
    if (handler) handler->OnPointerDown({id, event.position, event.position, {0, 0}});
    return;
  }
  auto found = _gestures.find(id);
  if (found == _gestures.end()) return;
  Gesture& gesture = found->second;
  Component* component = gesture.handler.Get();
  // The cast of a null component gives null, so one check below covers both a missed press and a
  // handler that no longer exists.
  auto* handler = dynamic_cast<PointerHandler*>(component);
  const PointerData data{id, event.position, gesture.pressPosition, event.position - gesture.lastPosition};
  // Updated before the checks below, so each delta covers a single event even while moves go
  // undelivered: a press at x 10 and moves to 15 and 22 give 5 and then 7.
  gesture.lastPosition = event.position;
  if (event.type == PointerEvent::Type::Move) {
    if (!handler || !component->IsActiveAndEnabled() || !handler->HandlesDrag()) return;
    if (!gesture.dragging) {
      // The first move starts the drag whatever its distance, and the same data then goes to
      // OnDrag as well.
      gesture.dragging = true;
      handler->OnBeginDrag(data);
    }
    handler->OnDrag(data);
    return;
  }
  // Read before the erase, which destroys the gesture. The entry goes before the callbacks run, so
  // one that dispatches for the same id does not meet the finished gesture.
  const bool dragging = gesture.dragging;
  _gestures.erase(found);
  if (!handler || !component->IsActiveAndEnabled()) return;
  handler->OnPointerUp(data);
  // Compares handlers rather than graphics, so pressing a button's label and releasing on its
  // background still clicks. The hit test runs after OnPointerUp and sees what that changed. A
  // drag that ends over its own handler also gets the click, before OnEndDrag.
  if (HandlerFor(RaycastTop(event.position)) == handler) handler->OnPointerClick(data);
  if (dragging) handler->OnEndDrag(data);
}

bool UiSystem::PressAt(glm::vec2 windowPoint) {
  // An id of its own, so it never cuts into a finger or the mouse.
  constexpr int automationPointer = -1;
  // Found before the press is sent, because the handler may move or hide what is under the point.
  const bool taken = HandlerFor(RaycastTop(windowPoint)) != nullptr;
  Dispatch({PointerEvent::Type::Down, automationPointer, windowPoint});
  Dispatch({PointerEvent::Type::Up, automationPointer, windowPoint});
  return taken;
}

// An empty result means the button can be clicked. Only its centre is tested, so a button covered
// elsewhere passes and one masked at the centre does not. A graphic of its own or of a child
// counts as the button, since HandlerFor climbs to it.
std::string UiSystem::ClickRefusal(const Button& button) const {
  const RectTransform* rect = button.GetComponent<RectTransform>();
  if (!rect || !button.IsInteractable()) return "is not interactable";
  Graphic* top = RaycastTop(CenterOf(*rect));
  if (HandlerFor(top) != &button) return std::string("is covered by ") + Name(top);
  return {};
}

bool UiSystem::Click(Button& button) {
  RefreshLayout();
  if (std::string refusal = ClickRefusal(button); !refusal.empty()) {
    // A caller that retries the same blocked button is logged once; another button or another
    // reason logs again, as does a refusal after a click that went through.
    if (!_lastRefused.Is(&button) || refusal != _lastRefusal) {
      Log::Warning("UI click: button " + button.GetGameObject().Name() + " " + refusal);
      _lastRefused = &button;
      _lastRefusal = std::move(refusal);
    }
    return false;
  }
  _lastRefused.Reset();
  _lastRefusal.clear();
  // Sends a full down and up through Dispatch, so the button reacts as it would to a real pointer.
  PressAt(CenterOf(*button.GetComponent<RectTransform>()));
  return true;
}

// Leaves the last refusal alone, so polling this neither logs nor silences a later warning from
// Click.
bool UiSystem::IsClickable(const Button& button) {
  RefreshLayout();
  return ClickRefusal(button).empty();
}

std::vector<Button*> UiSystem::ReachableButtons() {
  RefreshLayout();
  std::vector<Button*> reachable;
  std::set<std::string> named;  // a click by name reaches the first button of that name, as FindButton does
  WalkCanvases(Canvases(), [&](GameObject& object, const WalkState&) {
    auto* button = object.GetComponent<Button>();
    // The name is taken even if this button turns out to be refused, so a later one that shares it
    // is not listed.
    if (!button || !named.insert(object.Name()).second) return;
    if (ClickRefusal(*button).empty()) reachable.push_back(button);
  });
  std::stable_sort(reachable.begin(), reachable.end(), [](const Button* a, const Button* b) {
    // Whole pixels, so a row of buttons laid out a hair apart still reads left to right.
    const glm::vec2 ca = glm::round(CenterOf(*a->GetComponent<RectTransform>()));
    const glm::vec2 cb = glm::round(CenterOf(*b->GetComponent<RectTransform>()));
    // Top to bottom, then left to right. Centres at y 99.8 and 100.3 both round to 100, so x
    // decides between them.
    return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
  });
  return reachable;
}

GameObject* UiSystem::FindObject(std::string_view name, const std::function<bool(GameObject&)>& accept) const {
  GameObject* found = nullptr;
  WalkCanvases(Canvases(), [&](GameObject& object, const WalkState&) {
    // The walk cannot be stopped, so this check keeps the first match in drawing order and spares
    // further calls to accept.
    if (!found && object.Name() == name && accept(object)) found = &object;
  });
  return found;
}

Button* UiSystem::FindButton(std::string_view objectName) const { return FindControl<Button>(objectName); }

}  // namespace engine
