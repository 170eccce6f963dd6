#pragma once
// The static face of the tweens for game code: shortcuts for the usual targets, and kills. Each
// takes the end value and the seconds it takes, and how it plays as a TweenDef.
// Every shortcut targets what it drives (kill it with Tween::Kill(&thing) or by its game object)
// and stops silently when that object is destroyed.

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenDef.h"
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
  static TweenHandle To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration,
                        const TweenDef& def = {}) {
    return Manager().To<T>(std::move(getter), std::move(setter), end, duration, def);
  }
  static Sequence CreateSequence(const TweenDef& def = {}) { return Manager().CreateSequence(def); }

  static TweenHandle MoveTo(Transform& transform, glm::vec3 position, float duration, const TweenDef& def = {});
  static TweenHandle LocalMoveTo(Transform& transform, glm::vec3 position, float duration, const TweenDef& def = {});
  static TweenHandle RotateTo(Transform& transform, glm::quat rotation, float duration, const TweenDef& def = {});
  static TweenHandle LocalRotateTo(Transform& transform, glm::quat rotation, float duration, const TweenDef& def = {});
  static TweenHandle ScaleTo(Transform& transform, glm::vec3 scale, float duration, const TweenDef& def = {});
  static TweenHandle ScaleTo(Transform& transform, float scale, float duration, const TweenDef& def = {}) {
    return ScaleTo(transform, glm::vec3(scale), duration, def);
  }
  static TweenHandle AnchorPosTo(RectTransform& rect, glm::vec2 anchoredPosition, float duration, const TweenDef& def = {});
  static TweenHandle ColorTo(Graphic& graphic, Color color, float duration, const TweenDef& def = {});
  static TweenHandle FadeTo(Graphic& graphic, float alpha, float duration, const TweenDef& def = {});
  static TweenHandle FadeTo(CanvasGroup& group, float alpha, float duration, const TweenDef& def = {});

  static int Kill(const void* target, bool complete = false) { return Manager().Kill(target, complete); }
  static int KillById(const TweenId& id, bool complete = false) { return Manager().KillById(id, complete); }
  static bool IsTweening(const void* target) { return Manager().IsTweening(target); }
};

}  // namespace engine
