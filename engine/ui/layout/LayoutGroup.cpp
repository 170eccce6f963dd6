/*
 * Gives the concrete groups their shared steps: signing in with the UI system, choosing the
 * children that take part, and writing a computed box into a child's RectTransform. A Layout
 * override takes its list from LayoutChildren and passes each box to PlaceChild.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutGroup::OnEnable() { Engine::Current().System<UiSystem>().Register(*this); }

void LayoutGroup::OnDisable() {
  // TryCurrent because a group can be disabled when there is no engine left to sign out from.
  if (Engine* engine = Engine::TryCurrent()) engine->System<UiSystem>().Unregister(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (const Transform* child : GetTransform().Children()) {
    const GameObject& object = child->GetGameObject();
    if (!object.ActiveSelf()) continue;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    if (element && element->Enabled() && element->IgnoreLayout()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

glm::vec2 LayoutGroup::AlignmentFraction() const { return AlignFraction(_alignment); }

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
  const glm::vec2 pivot = child.Pivot();
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // The anchor is the parent's top left with y pointing up, so downward distances are negated. A
  // 100 by 40 box at (10, 20) with a centred pivot gets the position (60, -40).
  child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

}  // namespace engine
