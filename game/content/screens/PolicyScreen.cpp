/*
 * Builds the policy scene: a full-screen view with two ready-made windows, one per device
 * orientation, and a host object beside the canvas. BuildWindow lays out one window and collects
 * pointers to its parts in a PolicyWindow, leaving its texts empty for the view to fill.
 * BuildPolicyScene passes both windows and the fade to the view, then gives the host the view, the
 * scene that follows and the config asset.
 */
#include "game/content/screens/PolicyScreen.h"

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/screens/ScreenKit.h"
#include "game/core/SceneNames.h"
#include "game/ui/widgets/LinkOpener.h"
#include "game/ui/widgets/PolicyPopup.h"
#include "game/ui/widgets/PolicyView.h"

namespace game {

namespace {

constexpr float FadeSeconds = 0.4f;
const engine::Color Background{0.05f, 0.07f, 0.12f, 1.0f};

// Vertical positions are measured from the window's centre and mark the middle of each element.
struct WindowLayout {
  const char* name;
  glm::vec2 size;
  float headerY, bodyHeight, bodyY, okY;
};

// Both layouts fit the portrait canvas; the landscape one is wide and low for a turned device.
constexpr WindowLayout Portrait{"WindowPortrait", {940, 1240}, 500, 760, 40, -480};
// The window is 860 high, so its lower edge is at -430; the OK button, 170 high around -300, ends
// at -385 and stays inside.
constexpr WindowLayout Landscape{"WindowLandscape", {1040, 860}, 320, 420, 40, -300};

PolicyWindow BuildWindow(engine::GameObject& parent, const WindowLayout& layout) {
  PolicyWindow window;
  engine::GameObject* root = kit::Panel(parent, layout.size);
  root->SetName(layout.name);
  window.root = root;
  window.window = root->GetComponent<engine::Image>();
  // Leaves 50 units free on either side: 840 of text width in the 940 wide portrait window.
  const float width = layout.size.x - 100;
  window.header = kit::Label(*root, "Header", "", kit::HeadingSize, {0, layout.headerY}, kit::TitleColor, {width, 150});
  engine::Text* body = kit::Label(*root, "Body", "", kit::BodySize * 0.9f, {0, layout.bodyY}, kit::TextColor,
                                  {width, layout.bodyHeight});
  body->SetRaycastTarget(true);  // the link in it takes taps
  body->GetGameObject().AddComponent<LinkOpener>();
  window.body = body;
  // Named by the view's own constant, so code that looks the button up by name finds it in either
  // window.
  engine::Button* ok = kit::RoundButton(*root, PolicyView::OkButtonName, "", {520, 170}, {0, layout.okY});
  window.ok = ok;
  window.okImage = ok->GetGameObject().GetComponent<engine::Image>();
  // The button was created with an empty caption; this fetches the label made for it so the text
  // can be set later.
  window.okLabel = ok->GetGameObject().GetComponentInChildren<engine::Text>();
  // Both windows start hidden, so the view can activate the one that suits the device.
  root->SetActive(false);
  return window;
}

}  // namespace

void BuildPolicyScene(engine::Scene& scene) {
  engine::GameObject* canvas = engine::CreateUiObject(scene, "Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* root = kit::FullScreen("PolicyView", &canvas->GetTransform());
  root->AddComponent<engine::Image>()->SetColor(Background);
  auto* fade = root->AddComponent<engine::CanvasGroup>();
  // Starts invisible, ready for the fade-in over FadeSeconds.
  fade->SetAlpha(0.0f);
  auto* view = root->AddComponent<PolicyView>();
  PolicyWindow landscape = BuildWindow(*root, Landscape);
  PolicyWindow portrait = BuildWindow(*root, Portrait);
  // Landscape goes first. Both arguments have the same type, so the compiler would not notice a
  // swap.
  view->SetWindows(std::move(landscape), std::move(portrait));
  view->SetTransition(fade, FadeSeconds);

  auto* host = scene.CreateObject("PolicyPopup")->AddComponent<PolicyPopup>();
  host->SetView(view);
  // Where the host goes on to once the policy is dealt with.
  host->SetNextScene(scenes::Boot);
  host->SetConfig(engine::Resources::Load<PolicyPopupConfig>(PolicyPopupConfig::AssetName));
}

}  // namespace game
