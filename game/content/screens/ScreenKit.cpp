#include "game/content/screens/ScreenKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

namespace game::kit {

namespace {

constexpr glm::vec2 Center{0.5f, 0.5f};

engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  return engine::CreateUiObject(name, &parent.GetTransform());
}

engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

engine::Image* Fill(engine::GameObject& object, const engine::Color& color, float cornerRadius) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetColor(color);
  if (cornerRadius > 0) {
    image->SetShape(engine::UiShape::RoundedRect);
    image->SetCornerRadius(cornerRadius);
  }
  return image;
}

}  // namespace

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
  label->SetAutoShrink(true);
  return label;
}

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                            glm::vec2 size, glm::vec2 offset, const engine::Color& color) {
  engine::GameObject* object = Child(parent, name);
  Rect(*object).Place(Center, size, offset);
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
  Rect(*area).SetSizeDelta({-2 * inset, -2 * inset});
  engine::GameObject* fill = Child(*area, "Fill");
  Rect(*fill).Stretch();
  Fill(*fill, BarFillColor, (size.y - 2 * inset) * 0.5f)->SetRaycastTarget(false);

  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(&Rect(*fill));
  return slider;
}

}  // namespace game::kit
