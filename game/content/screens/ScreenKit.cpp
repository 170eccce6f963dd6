/*
 * Assembles the widgets that code-built screens are made of and paints the few icons they need.
 * Most builders follow one path: Child creates the object under a parent, Rect(...).Place centres
 * it with a size and offset, and Fill or AddComponent adds what is seen or pressed. The caller
 * gets back the component it will go on to configure. The text builders have a plain and a
 * localized form, the localized one building on the plain one and then attaching the key. No state
 * is kept here; the painted icons go into the engine's SpriteLibrary.
 */
#include "game/content/screens/ScreenKit.h"

#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/content/screens/SwitchLook.h"
#include "game/localization/DLocalizationManager.h"
#include "game/localization/DLocalizeMe.h"

namespace game::kit {

namespace {

constexpr glm::vec2 Center{0.5f, 0.5f};

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  return engine::CreateUiObject(name, &parent.GetTransform());
}

// The object must already have a RectTransform, since the result is dereferenced unchecked.
// Objects from CreateUiObject meet this.
engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// A radius of 0 leaves the image's default shape. The raycast setting is not touched, so callers
// that want clicks to pass through must switch it off themselves.
engine::Image* Fill(engine::GameObject& object, const engine::Color& color, float cornerRadius) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetColor(color);
  if (cornerRadius > 0) {
    image->SetShape(engine::UiShape::RoundedRect);
    image->SetCornerRadius(cornerRadius);
  }
  return image;
}

// Outside pixels are white with zero alpha, not black, so an edge blended with them does not
// darken.
engine::Color Inside(bool inside, const engine::Color& color) { return inside ? color : engine::Color{1, 1, 1, 0}; }

// A cog: eight teeth around a ring with a hole.
engine::Color PaintGear(glm::vec2 p) {
  const float r = glm::length(p);
  const float angle = std::atan2(p.y, p.x);
  // The cosine peaks eight times per turn, once per tooth. At radius 0.8, angle 0 gives 1 and is
  // painted, while 22.5 degrees gives -1 and falls in a gap. Raising 0.15 narrows the teeth.
  const bool tooth = std::cos(angle * 8.0f) > 0.15f;
  return Inside(r > 0.32f && (r < 0.70f || (tooth && r < 0.95f)), White);
}

// A prize wheel: a rim, six spokes and a hub.
engine::Color PaintWheel(glm::vec2 p) {
  const float r = glm::length(p);
  const float angle = std::atan2(p.y, p.x);
  // The sine is zero at six angles per turn. Multiplying by r makes the value roughly three times
  // the distance to the nearest spoke line, so spokes keep an even width instead of widening
  // outwards.
  const float spoke = std::abs(std::sin(angle * 3.0f)) * r;
  // Spokes run to 0.8, slightly past the rim's inner edge at 0.78, so no gap shows between them.
  return Inside((r > 0.78f && r < 0.95f) || r < 0.2f || (r < 0.8f && spoke < 0.07f), White);
}

// A blade pointing up and to the right, with a cross guard and a grip.
engine::Color PaintSword(glm::vec2 p) {
  const float c = std::numbers::sqrt2_v<float> * 0.5f;
  // Turns the point by 45 degrees so the parts can be tested as upright boxes: (0.5, 0.5) becomes
  // about (0.71, 0).
  const glm::vec2 q{(p.x + p.y) * c, (p.y - p.x) * c};  // q.x runs along the blade
  // The half-width stays 0.11 up to q.x 0.95, then shrinks to 0.01 at 1.15, which forms the tip.
  const bool blade = q.x > -0.35f && q.x < 1.15f && std::abs(q.y) < 0.11f - std::max(0.0f, q.x - 0.95f) * 0.5f;
  const bool guard = q.x > -0.45f && q.x < -0.33f && std::abs(q.y) < 0.36f;
  const bool grip = q.x > -0.95f && q.x <= -0.45f && std::abs(q.y) < 0.07f;
  return Inside(blade || guard || grip, White);
}

// A play triangle: the marker of a rewarded-video price.
engine::Color PaintVideo(glm::vec2 p) {
  // The half-height falls from about 0.81 at the left edge to 0 at x = 0.75, so the triangle
  // points right.
  const bool triangle = p.x > -0.55f && p.x < 0.75f && std::abs(p.y) < (0.75f - p.x) * 0.62f;
  return Inside(triangle, White);
}

}  // namespace

void RegisterIcons() {
  // Every scene build asks, but a registration repaints the renderer's whole sprite atlas: once.
  const std::pair<const char*, engine::SpriteLibrary::Painter> icons[] = {{"gear", PaintGear},
                                                                          {"wheel", PaintWheel},
                                                                          {"sword", PaintSword},
                                                                          {"video", PaintVideo}};
  for (const auto& [name, painter] : icons) {
    // The check is by name only, so a different painter under a name already registered is
    // ignored.
    if (!engine::SpriteLibrary::Has(name)) engine::SpriteLibrary::Register(name, painter);
  }
}

std::string Local(const std::string& key) { return DLocalizationManager::Instance().GetLocalText(key); }

void Localize(engine::Text& label, const TextKey& text) { DLocalizeMe::Attach(label, text.key, text.bold); }

engine::Image* Icon(engine::GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 size,
                    glm::vec2 offset, const engine::Color& color) {
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
  auto* image = object->AddComponent<engine::Image>();
  // "circle" is reserved for the built-in shape and never reaches the sprite lookup.
  if (sprite == "circle") {
    image->SetShape(engine::UiShape::Circle);
  } else {
    image->SetSprite(sprite);
  }
  image->SetColor(color);
  // Icons sit on top of buttons and switches, so they must not catch the pointer meant for those.
  image->SetRaycastTarget(false);
  return image;
}

engine::Button* CardButton(engine::GameObject& parent, const std::string& name, glm::vec2 size, glm::vec2 offset,
                           const engine::Color& color) {
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
  Fill(*object, color, 40);
  return object->AddComponent<engine::Button>();
}

engine::Toggle* Switch(engine::GameObject& parent, const std::string& name, glm::vec2 offset) {
  constexpr glm::vec2 size{200, 100};
  constexpr float knobSize = 80;
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
  engine::Image* track = Fill(*object, SecondaryColor, size.y * 0.5f);
  auto* toggle = object->AddComponent<engine::Toggle>();
  engine::Image* knob = Icon(*object, "Knob", "circle", {knobSize, knobSize}, {0, 0});
  auto* look = object->AddComponent<SwitchLook>();
  // The last argument is (200 - 100) / 2 = 50, the distance from the middle to the centre of the
  // track's rounded end. An 80-wide knob there reaches 90 of the 100 half-width, leaving a margin
  // of 10.
  look->SetParts(toggle, track, knob->Rect(), (size.x - size.y) * 0.5f);
  look->SetColors(PlayColor, SecondaryColor);
  return toggle;
}

engine::GameObject* FullScreen(const std::string& name, engine::Transform* parent) {
  engine::GameObject* root = engine::CreateUiObject(name, parent);
  Rect(*root).Stretch();
  return root;
}

engine::GameObject* Backdrop(engine::GameObject& parent) {
  engine::GameObject* backdrop = Child(parent, "Backdrop");
  Rect(*backdrop).Stretch();
  Fill(*backdrop, BackdropColor, 0);
  return backdrop;
}

engine::GameObject* Panel(engine::GameObject& parent, glm::vec2 size, glm::vec2 offset) {
  engine::GameObject* panel = Child(parent, "Panel");
  Rect(*panel).Place(Center, size, offset);
  Fill(*panel, PanelColor, 56);
  return panel;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                    glm::vec2 offset, const engine::Color& color, glm::vec2 size) {
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  // Translations vary in length, so the font size given is an upper limit and longer text shrinks
  // to fit the box.
  label->SetAutoShrink(true);
  return label;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, const TextKey& text, float fontSize, glm::vec2 offset,
                    const engine::Color& color, glm::vec2 size) {
  // The explicit std::string picks the plain-text overload; the text itself comes from the key
  // attached next.
  engine::Text* label = Label(parent, name, std::string(), fontSize, offset, color, size);
  Localize(*label, text);
  return label;
}

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const TextKey& caption, glm::vec2 size,
                            glm::vec2 offset, const engine::Color& color) {
  engine::Button* button = RoundButton(parent, name, std::string(), size, offset, color);
  // Relies on the plain overload having created the Caption child, as the search result is
  // dereferenced. Only the key is used: the bold flag of the caption passed in is ignored.
  Localize(*button->GetGameObject().GetComponentInChildren<engine::Text>(), Bold(caption.key));
  return button;
}

engine::Image* RoundedFill(engine::GameObject& object, const engine::Color& color, float radius) {
  engine::Image* image = Fill(object, color, radius);
  image->SetRaycastTarget(false);
  return image;
}

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 size,
                            glm::vec2 offset, const engine::Color& color) {
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
  // A radius of half the height gives fully rounded ends, for example 50 on a 300 by 100 button.
  Fill(*object, color, size.y * 0.5f);
  auto* button = object->AddComponent<engine::Button>();
  Label(*object, "Caption", "<b>" + caption + "</b>", ButtonTextSize, {0, 0}, TextColor, size);
  return button;
}

engine::Slider* LoadingBar(engine::GameObject& parent, glm::vec2 size, glm::vec2 offset) {
  engine::GameObject* bar = Child(parent, "ProgressBar");
  Rect(*bar).Place(Center, size, offset);
  Fill(*bar, BarBackColor, size.y * 0.5f)->SetRaycastTarget(false);

  const float inset = size.y * 0.15f;
  engine::GameObject* area = Child(*bar, "FillArea");
  Rect(*area).Stretch();
  // On a stretched rect a negative size delta shrinks it by that total. A bar 40 high has an inset
  // of 6, so the area loses 12 and is 28 high, and the fill's radius is 14.
  Rect(*area).SetSizeDelta({-2 * inset, -2 * inset});
  engine::GameObject* fill = Child(*area, "Fill");
  Rect(*fill).Stretch();
  Fill(*fill, BarFillColor, (size.y - 2 * inset) * 0.5f)->SetRaycastTarget(false);

  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  // The slider drives the fill's rect, so the inset belongs to the surrounding FillArea, where it
  // holds whatever the value.
  slider->SetFillRect(&Rect(*fill));
  return slider;
}

}  // namespace game::kit
