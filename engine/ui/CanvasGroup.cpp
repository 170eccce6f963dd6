/*
 * Walks from the object up to the root and stops at the first enabled group that settles the
 * answer; disabled groups are passed over entirely.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
    if (!group || !group->Enabled()) continue;
    if (!group->Interactable()) return false;
    // Checked after the group's own switch, so ignoring parents never hides its own refusal.
    if (group->IgnoreParentGroups()) return true;
  }
  return true;
}

}  // namespace engine
