/*
 * Builds the placeholder ad's object tree in code: a backdrop with its own canvas, a card with
 * three labels, and three buttons below it. Label and PanelButton make the parts, and
 * BuildAdCanvas places them and hands the ones that matter at run time to the FakeAdsPanel on the
 * root. The tree is returned inactive, and AdsController switches it on for each ad.
 */
#include "game/services/ads/AdCanvas.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/localization/DLocalizeMe.h"
#include "game/services/ads/FakeAdsPanel.h"

namespace game {
namespace {

const engine::Color Backdrop{0.04f, 0.05f, 0.09f, 0.97f};
const engine::Color Card{0.13f, 0.15f, 0.22f, 1.0f};
const engine::Color Muted{0.65f, 0.70f, 0.80f, 1.0f};
const engine::Color FinishColor{0.20f, 0.68f, 0.36f, 1.0f};
const engine::Color SkipColor{0.85f, 0.60f, 0.15f, 1.0f};
const engine::Color CancelColor{0.75f, 0.25f, 0.25f, 1.0f};
constexpr glm::vec2 Centre{0.5f, 0.5f};

// A label; with a key, its own DLocalizeMe fills it in the current language.
engine::Text* Label(engine::Transform& parent, const char* name, const std::string& key, float size, glm::vec2 boxSize,
                    glm::vec2 position, const engine::Color& color, bool bold = false) {
  engine::GameObject* object = engine::CreateUiObject(name, &parent);
  object->GetComponent<engine::RectTransform>()->Place(Centre, boxSize, position);
  auto* label = object->AddComponent<engine::Text>();
  // An empty key leaves the label without a localiser, so nothing here competes with text set
  // later. The bold flag goes only to the localiser and has no effect without a key.
  if (!key.empty()) DLocalizeMe::Attach(*label, key, bold);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAutoShrink(true);  // the Russian texts run longer
  return label;
}

engine::Button* PanelButton(engine::Transform& parent, const char* name, const std::string& captionKey, glm::vec2 size,
                            glm::vec2 position, const engine::Color& color) {
  engine::GameObject* object = engine::CreateUiObject(name, &parent);
  object->GetComponent<engine::RectTransform>()->Place(Centre, size, position);
  auto* image = object->AddComponent<engine::Image>();
  image->SetShape(engine::UiShape::RoundedRect);
  // Half the height rounds the ends fully: a button 150 high gets a radius of 75.
  image->SetCornerRadius(size.y / 2);
  image->SetColor(color);
  auto* button = object->AddComponent<engine::Button>();
  // The button needs its own image as target graphic, so the image is added first.
  button->SetTargetGraphic(image);
  engine::Text* label = Label(object->GetTransform(), "Label", captionKey, 56, size, {0, 0}, engine::Color{1.0f}, true);
  // Replaces the fixed box given by Label, so the caption follows the button's rectangle.
  label->GetComponent<engine::RectTransform>()->Stretch();
  return button;
}

}  // namespace

engine::GameObject* BuildAdCanvas(engine::Transform& parent) {
  engine::GameObject* root = engine::CreateUiObject("AdCanvas", &parent);
  root->AddComponent<engine::Canvas>()->SetSortOrder(AdCanvasSortOrder);
  // Catches every press, so nothing under the ad can be touched while it is up.
  root->AddComponent<engine::Image>()->SetColor(Backdrop);
  engine::Transform& canvas = root->GetTransform();

  engine::GameObject* card = engine::CreateUiObject("Card", &canvas);
  card->GetComponent<engine::RectTransform>()->Place(Centre, {900, 760}, {0, 260});
  auto* cardImage = card->AddComponent<engine::Image>();
  cardImage->SetShape(engine::UiShape::RoundedRect);
  cardImage->SetCornerRadius(48);
  cardImage->SetColor(Card);
  Label(card->GetTransform(), "Title", "ad_title", 44, {800, 80}, {0, 300}, Muted);
  // No key here: the message differs from ad to ad and reaches the panel through its Init.
  engine::Text* message = Label(card->GetTransform(), "Message", "", 96, {820, 300}, {0, 40}, engine::Color{1.0f});
  Label(card->GetTransform(), "Hint", "ad_placeholder", 38, {820, 80}, {0, -260}, Muted);

  engine::Button* closeButton = PanelButton(canvas, "CloseButton", "ad_finish", {620, 150}, {0, -360}, FinishColor);
  // Skip and cancel share a row: their positions are 460 apart and each is 400 wide, which leaves
  // a gap of 60.
  engine::Button* skipButton = PanelButton(canvas, "SkippButton", "ad_skip", {400, 130}, {-230, -580}, SkipColor);
  engine::Button* cancelButton = PanelButton(canvas, "CancelButton", "ad_cancel", {400, 130}, {230, -580}, CancelColor);

  auto* panel = root->AddComponent<FakeAdsPanel>();
  // The panel gets pointers to parts built above, so this has to come after them.
  panel->SetParts(message, closeButton, skipButton, cancelButton);
  root->SetActive(false);
  return root;
}

}  // namespace game
