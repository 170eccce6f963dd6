#pragma once
// One opacity and one interaction switch for an object and everything under it. Alphas of
// nested groups multiply; any group that is not interactable or does not block raycasts turns
// that off for the whole subtree.

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // false: presses go through the subtree to whatever lies below.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  // Stops the groups above from reaching into this subtree.
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

class GameObject;

// Whether the enabled groups on `object` and its ancestors all leave it interactable.
bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
