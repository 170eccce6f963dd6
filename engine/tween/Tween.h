#pragma once
// The static face of the tweens for game code: shortcuts for the usual targets, and kills.
// Every shortcut targets what it drives (kill it with Tween::Kill(&thing) or by its game object)
// and stops silently when that object is destroyed.

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

class Tween {
 public:
  static TweenManager& Manager();

  template <class T>
  static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    return Manager().To<T>(std::move(getter), std::move(setter), end, duration);
  }
  static Sequence CreateSequence() { return Manager().CreateSequence(); }

  static TweenHandle MoveTo(Transform& transform, glm::vec3 position, float duration);
  static TweenHandle LocalMoveTo(Transform& transform, glm::vec3 position, float duration);
  static TweenHandle RotateTo(Transform& transform, glm::quat rotation, float duration);
  static TweenHandle LocalRotateTo(Transform& transform, glm::quat rotation, float duration);
  static TweenHandle ScaleTo(Transform& transform, glm::vec3 scale, float duration);
  static TweenHandle ScaleTo(Transform& transform, float scale, float duration) {
    return ScaleTo(transform, glm::vec3(scale), duration);
  }
  static TweenHandle AnchorPosTo(RectTransform& rect, glm::vec2 anchoredPosition, float duration);
  static TweenHandle ColorTo(Graphic& graphic, Color color, float duration);
  static TweenHandle FadeTo(Graphic& graphic, float alpha, float duration);
  static TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration);

  static int Kill(const void* target, bool complete = false) { return Manager().Kill(target, complete); }
  static int KillById(const TweenId& id, bool complete = false) { return Manager().KillById(id, complete); }
  static bool IsTweening(const void* target) { return Manager().IsTweening(target); }
};

}  // namespace engine
