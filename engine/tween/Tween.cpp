/*
 * Builds tweens for transforms and UI objects by pairing a getter and a setter with an end value.
 * Two private templates bind the pair to one object, create the tween through the current engine's
 * TweenManager and set its target. Playback then reads the getter once, at the start, and feeds
 * eased values to the setter.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The transform is the kill key while the lifetime comes from its game object, so Tween::Kill
// finds the tween by either pointer.
template <class T, class Get, class Set>
TweenHandle OnTransform(Transform& transform, T end, float duration, const TweenDef& def, Get get, Set set) {
  // The lambdas outlive this call, so they hold the object's address. TweenCore checks the owner's
  // lifetime token before it calls them, which keeps them from running on a destroyed object.
  Transform* t = &transform;
  return Tween::To<T>([t, get] { return get(*t); }, [t, set](const T& value) { set(*t, value); }, end, duration, def)
      .SetTarget(t, t->GetGameObject());
}

// One object is both key and lifetime owner; when it is a Component, TweenCore also records its
// game object, so killing by that object stops the tween too.
template <class T, class C, class Get, class Set>
TweenHandle OnComponent(C& component, T end, float duration, const TweenDef& def, Get get, Set set) {
  C* c = &component;
  return Tween::To<T>([c, get] { return get(*c); }, [c, set](const T& value) { set(*c, value); }, end, duration, def)
      .SetTarget(*c);
}
}  // namespace

TweenManager& Tween::Manager() { return Engine::Current().System<TweenManager>(); }

TweenHandle Tween::MoveTo(Transform& transform, glm::vec3 position, float duration, const TweenDef& def) {
  return OnTransform(
      transform, position, duration, def, [](Transform& t) { return t.Position(); },
      [](Transform& t, const glm::vec3& v) { t.SetPosition(v); });
}

TweenHandle Tween::LocalMoveTo(Transform& transform, glm::vec3 position, float duration, const TweenDef& def) {
  return OnTransform(
      transform, position, duration, def, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); });
}

// Quaternions blend with slerp along the shorter arc, so a turn of 270 degrees one way plays as 90
// degrees the other way.
TweenHandle Tween::RotateTo(Transform& transform, glm::quat rotation, float duration, const TweenDef& def) {
  return OnTransform(
      transform, rotation, duration, def, [](Transform& t) { return t.Rotation(); },
      [](Transform& t, const glm::quat& q) { t.SetRotation(q); });
}

TweenHandle Tween::LocalRotateTo(Transform& transform, glm::quat rotation, float duration, const TweenDef& def) {
  return OnTransform(
      transform, rotation, duration, def, [](Transform& t) { return t.LocalRotation(); },
      [](Transform& t, const glm::quat& q) { t.SetLocalRotation(q); });
}

TweenHandle Tween::ScaleTo(Transform& transform, glm::vec3 scale, float duration, const TweenDef& def) {
  return OnTransform(
      transform, scale, duration, def, [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); });
}

TweenHandle Tween::AnchorPosTo(RectTransform& rect, glm::vec2 anchoredPosition, float duration, const TweenDef& def) {
  return OnComponent(
      rect, anchoredPosition, duration, def, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, const glm::vec2& v) { r.SetAnchoredPosition(v); });
}

TweenHandle Tween::ColorTo(Graphic& graphic, Color color, float duration, const TweenDef& def) {
  return OnComponent(
      graphic, color, duration, def, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const Color& c) { g.SetColor(c); });
}

// Tweens a single float, the alpha alone, where ColorTo blends the whole colour.
TweenHandle Tween::FadeTo(Graphic& graphic, float alpha, float duration, const TweenDef& def) {
  return OnComponent(
      graphic, alpha, duration, def, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, const float& a) { g.SetAlpha(a); });
}

TweenHandle Tween::FadeTo(CanvasGroup& group, float alpha, float duration, const TweenDef& def) {
  return OnComponent(
      group, alpha, duration, def, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, const float& a) { g.SetAlpha(a); });
}

}  // namespace engine
