#include "game/content/screens/ScreenBuilders.h"

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/screens/ScreenKit.h"
#include "game/ui/GUIController.h"
#include "game/ui/ScreenExtraLife.h"
#include "game/ui/ScreenFail.h"
#include "game/ui/ScreenFakeLoading.h"
#include "game/ui/ScreenGame.h"
#include "game/ui/ScreenLoadingScene.h"
#include "game/ui/ScreenMenu.h"
#include "game/ui/ScreenMessageExit.h"
#include "game/ui/ScreenTop.h"
#include "game/ui/ScreenWin.h"

namespace game {

namespace {

using Effect = GUIScreen::EffectType;

constexpr const char* GameTitle = "Blade Isle";
// Opaque: the level is built behind the loading screens.
const engine::Color LoadingBackground{0.05f, 0.07f, 0.12f, 1.0f};
constexpr glm::vec2 BarSize{820, 64};
constexpr glm::vec2 BarOffset{0, -360};

template <class T>
T* ScreenRoot(engine::Transform* parent, const char* name, ScreenLayer layer, Effect appear, Effect fade) {
  engine::GameObject* root = kit::FullScreen(name, parent);
  auto* screen = root->AddComponent<T>();
  screen->SetScreenLayer(layer);
  screen->SetEffects(appear, fade);
  return screen;
}

// A screen whose card scales in and out over a dimmed game.
template <class T>
engine::GameObject* PanelScreen(engine::Transform* parent, const char* name, ScreenLayer layer, glm::vec2 panelSize,
                                T** screenOut) {
  T* screen = ScreenRoot<T>(parent, name, layer, Effect::Scale, Effect::Scale);
  kit::Backdrop(screen->GetGameObject());
  engine::GameObject* panel = kit::Panel(screen->GetGameObject(), panelSize);
  screen->SetPanelScreenTransform(panel->GetComponent<engine::RectTransform>());
  *screenOut = screen;
  return panel;
}

void LoadingContent(engine::GameObject& root) {
  auto* background = root.AddComponent<engine::Image>();
  background->SetColor(LoadingBackground);
  kit::Label(root, "Title", std::string("<b>") + GameTitle + "</b>", kit::TitleSize, {0, 240}, kit::TitleColor);
}

engine::GameObject* BuildFakeLoading(engine::Transform* parent) {
  auto* screen =
      ScreenRoot<ScreenFakeLoading>(parent, "ScreenFakeLoading", ScreenLayer::Popup, Effect::None, Effect::None);
  engine::GameObject& root = screen->GetGameObject();
  LoadingContent(root);
  screen->SetProgressSlider(kit::LoadingBar(root, BarSize, BarOffset));
  return &root;
}

engine::GameObject* BuildMenu(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenMenu>(parent, "ScreenMenu", ScreenLayer::Main, Effect::Alpha, Effect::Alpha);
  engine::GameObject& root = screen->GetGameObject();
  screen->SetCanvasGroup(root.AddComponent<engine::CanvasGroup>());
  engine::GameObject* shade = kit::Backdrop(root);
  shade->GetComponent<engine::Image>()->SetColor({0.03f, 0.05f, 0.10f, 0.35f});
  shade->GetComponent<engine::Image>()->SetRaycastTarget(false);  // the menu lets the world show through
  kit::Label(root, "Title", std::string("<b>") + GameTitle + "</b>", kit::TitleSize, {0, 560}, kit::TitleColor);
  screen->SetPlayButton(kit::RoundButton(root, "ButtonPlay", "PLAY", {640, 220}, {0, -560}));
  return &root;
}

engine::GameObject* BuildTop(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenTop>(parent, "ScreenTop", ScreenLayer::Top, Effect::None, Effect::None);
  engine::GameObject* strip = engine::CreateUiObject("Strip", &screen->GetTransform());
  strip->GetComponent<engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
  strip->GetComponent<engine::RectTransform>()->SetPivot({0.5f, 1});
  strip->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 140});
  auto* image = strip->AddComponent<engine::Image>();
  image->SetColor({0.03f, 0.05f, 0.10f, 0.55f});
  return &screen->GetGameObject();
}

engine::GameObject* BuildGame(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenGame>(parent, "ScreenGame", ScreenLayer::Bottom, Effect::None, Effect::None);
  return &screen->GetGameObject();
}

engine::GameObject* BuildWin(engine::Transform* parent) {
  ScreenWin* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenWin", ScreenLayer::Main, {900, 1000}, &screen);
  kit::Label(*panel, "Title", "<b>YOU WIN</b>", kit::TitleSize, {0, 320}, kit::TitleColor, {820, 200});
  screen->SetAddMoneyText(kit::Label(*panel, "Reward", "+0", kit::HeadingSize, {0, 60}, kit::TitleColor, {820, 160}));
  screen->SetNextLevelButton(kit::RoundButton(*panel, "ButtonNext", "NEXT", {560, 200}, {0, -300}));
  return &screen->GetGameObject();
}

engine::GameObject* BuildFail(engine::Transform* parent) {
  ScreenFail* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenFail", ScreenLayer::Main, {900, 900}, &screen);
  kit::Label(*panel, "Title", "<b>YOU LOSE</b>", kit::TitleSize, {0, 240}, kit::TextColor, {820, 200});
  screen->SetRestartButton(kit::RoundButton(*panel, "ButtonRestart", "RESTART", {560, 200}, {0, -220}));
  return &screen->GetGameObject();
}

engine::GameObject* BuildExtraLife(engine::Transform* parent) {
  ScreenExtraLife* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenExtraLife", ScreenLayer::Main, {900, 1100}, &screen);
  kit::Label(*panel, "Title", "<b>SECOND CHANCE</b>", kit::HeadingSize, {0, 380}, kit::TitleColor, {820, 160});
  kit::Label(*panel, "Offer", "Watch a video to get back into the fight", kit::BodySize, {0, 140}, kit::TextColor,
             {780, 240});
  engine::Button* watch = kit::RoundButton(*panel, "ButtonWatch", "WATCH", {560, 200}, {0, -160});
  engine::Button* noThanks =
      kit::RoundButton(*panel, "ButtonNoThanks", "No, thanks", {500, 130}, {0, -400}, kit::SecondaryColor);
  screen->SetButtons(watch, noThanks);
  return &screen->GetGameObject();
}

engine::GameObject* BuildMessageExit(engine::Transform* parent) {
  ScreenMessageExit* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenMessageExit", ScreenLayer::Message, {860, 640}, &screen);
  kit::Label(*panel, "Question", "<b>Quit the game?</b>", kit::HeadingSize, {0, 150}, kit::TextColor, {780, 180});
  engine::Button* yes = kit::RoundButton(*panel, "ButtonYes", "YES", {320, 160}, {-190, -150}, kit::SecondaryColor);
  engine::Button* no = kit::RoundButton(*panel, "ButtonNo", "NO", {320, 160}, {190, -150});
  screen->SetButtons(yes, no);
  return &screen->GetGameObject();
}

struct ScreenTemplate {
  const char* name;
  engine::GameObject* (*build)(engine::Transform* parent);
};

// Creation order; the manager sorts them into drawing order by layer when it first shows one.
const std::vector<ScreenTemplate>& ScreenTemplates() {
  static const std::vector<ScreenTemplate> templates = {
      {"ScreenFakeLoading", BuildFakeLoading},
      {"ScreenGame", BuildGame},
      {"ScreenMenu", BuildMenu},
      {"ScreenTop", BuildTop},
      {"ScreenWin", BuildWin},
      {"ScreenExtraLife", BuildExtraLife},
      {"ScreenFail", BuildFail},
      {"ScreenMessageExit", BuildMessageExit},
  };
  return templates;
}

engine::GameObject* CanvasRoot(engine::Scene& scene, const char* name) {
  engine::GameObject* object = engine::CreateUiObject(scene, name);
  object->AddComponent<engine::Canvas>();
  return object;
}

}  // namespace

void RegisterScreenTemplates() {
  for (const ScreenTemplate& entry : ScreenTemplates()) engine::Templates::Register(entry.name, entry.build);
}

void BuildScreenCanvas(engine::Scene& scene) {
  RegisterScreenTemplates();
  engine::GameObject* canvas = CanvasRoot(scene, "Canvas");
  auto* gui = canvas->AddComponent<GUIController>();
  gui->SetCanvasRectTransform(canvas->GetComponent<engine::RectTransform>());
  std::vector<std::string> names;
  for (const ScreenTemplate& entry : ScreenTemplates()) names.emplace_back(entry.name);
  gui->SetScreenTemplates(std::move(names));
}

void BuildLoadingScreen(engine::Scene& scene) {
  engine::GameObject* canvas = CanvasRoot(scene, "Canvas");
  engine::GameObject* root = kit::FullScreen("ScreenLoadingScene", &canvas->GetTransform());
  LoadingContent(*root);
  auto* loading = root->AddComponent<ScreenLoadingScene>();
  loading->SetProgressSlider(kit::LoadingBar(*root, BarSize, BarOffset));
  loading->SetLoadingPercentsText(
      kit::Label(*root, "Percent", "", kit::BodySize, BarOffset + glm::vec2(0, -110), kit::TextColor, {400, 100}));
}

}  // namespace game
