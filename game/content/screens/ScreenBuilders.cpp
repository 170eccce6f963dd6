/*
 * Builds the game's screens from code. A Build function creates a full-screen root, adds the
 * screen's component, lays out its widgets and hands the component pointers to the parts it
 * drives; texts and numbers set here are often just starting values. ScreenRoot, PanelScreen and
 * the small helpers after them supply the common frame. One table pairs screen names with these
 * functions: RegisterScreenTemplates registers them as templates, and BuildScreenCanvas passes the
 * same names to the GUIController. The toast and the scene-loading screen stay outside the table
 * and are built directly into a scene.
 */
#include "game/content/screens/ScreenBuilders.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/content/screens/ScreenKit.h"
#include "game/content/screens/ShopScreens.h"
#include "game/content/screens/StorePanel.h"
#include "game/content/screens/WheelArt.h"
#include "game/progression/RouletteConfig.h"
#include "game/ui/GUIController.h"
#include "game/ui/TextFormat.h"
#include "game/ui/screens/ScreenDailyQuest.h"
#include "game/ui/screens/ScreenDoubleReward.h"
#include "game/ui/screens/ScreenExtraLife.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/screens/ScreenFakeLoading.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenLoadingScene.h"
#include "game/ui/screens/ScreenMenu.h"
#include "game/ui/screens/ScreenMessageExit.h"
#include "game/ui/screens/ScreenRoulette.h"
#include "game/ui/screens/ScreenSetting.h"
#include "game/ui/screens/ScreenTop.h"
#include "game/ui/screens/ScreenWin.h"
#include "game/ui/widgets/AppearObject.h"
#include "game/ui/widgets/CoinRowLayout.h"
#include "game/ui/widgets/CountdownRing.h"
#include "game/ui/widgets/CustomToast.h"
#include "game/ui/widgets/LevelCaption.h"
#include "game/ui/widgets/QuestElementUI.h"
#include "game/ui/widgets/RouletteItem.h"
#include "game/ui/widgets/TouchPad.h"
#include "game/ui/widgets/UpgradeButton.h"

namespace game {

namespace {

using Effect = GUIScreen::EffectType;

// Written as it stands on the loading art and the menu; unlike the other captions it does not come
// from the dictionary.
constexpr const char* GameTitle = "Blade Isle";
// Opaque: the level is built behind the loading screens.
const engine::Color LoadingBackground{0.05f, 0.07f, 0.12f, 1.0f};
// Size and place are shared by the fake and the real loading screen, so the bar does not jump when
// one follows the other.
constexpr glm::vec2 BarSize{820, 64};
constexpr glm::vec2 BarOffset{0, -360};
// Above the screens' canvas: toasts show over every screen.
constexpr int ToastCanvasOrder = 50;

// Screens keep the pointer found while they are being built, so the stock sounds have to be
// registered before that.
const engine::AudioClip* Clip(const char* name) { return engine::AudioClips::Find(name); }

// Dereferences without a check: for UI objects only, which carry a RectTransform.
engine::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// T has to be a screen type that offers SetScreenLayer and SetEffects. Both are set as soon as the
// component exists, before a builder adds any content.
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
  // Created before the panel, so it lies behind the card.
  kit::Backdrop(screen->GetGameObject());
  engine::GameObject* panel = kit::Panel(screen->GetGameObject(), panelSize);
  // Hands over the card and not the root, so the scale effect works on the card while the backdrop
  // keeps covering the full screen.
  screen->SetPanelScreenTransform(panel->GetComponent<engine::RectTransform>());
  *screenOut = screen;
  // The caller gets the card to put content on, and the screen through `screenOut`. A builder must
  // return the screen's own object as the template's result, not this one.
  return panel;
}

// An empty box for grouping, centred `offset` away from the parent's centre.
engine::GameObject* Group(engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 offset) {
  engine::GameObject* object = engine::CreateUiObject(name, &parent.GetTransform());
  // Anchored to the middle of the parent, so the box keeps its distance from the centre when the
  // parent changes size.
  RectOf(*object).Place({0.5f, 0.5f}, size, offset);
  return object;
}

using kit::RoundedFill;

// A coin icon with a number beside it.
engine::Text* CoinAmount(engine::GameObject& parent, const char* name, glm::vec2 offset, float fontSize, float width = 420) {
  // Everything in the row is derived from the font size and the width. For the coin bar, size 60
  // and width 320 give a row 84 high and a coin of 66.
  engine::GameObject* row = Group(parent, name, {width, fontSize * 1.4f}, offset);
  const float iconSize = fontSize * 1.1f;
  constexpr float Gap = 14;
  // Puts the coin flush with the row's left end: at width 320 its centre is at -160 + 33 = -127.
  engine::Image* icon = kit::Icon(*row, "Coin", "coin", {iconSize, iconSize}, {-width * 0.5f + iconSize * 0.5f, 0});
  // The number takes the remaining width. In the same example it is 234 wide around x 43, so it
  // runs from -74 to the row's right end at 160, and the coin ends 20 units before it.
  engine::Text* amount = kit::Label(*row, "Amount", "0", fontSize, {iconSize * 0.5f + 10, 0}, kit::TitleColor,
                                    {width - iconSize - 20, fontSize * 1.4f});
  // Starts the digits next to the coin; centred text would drift away from it when the number is
  // short.
  amount->SetAlignment(engine::UiTextAlign::MiddleLeft);
  row->AddComponent<CoinRowLayout>()->Init(&RectOf(icon->GetGameObject()), amount, iconSize, Gap);
  return amount;
}

// An element that slides in from `hide` to `show`; its content goes on the returned object.
AppearObject* Sliding(engine::GameObject& parent, const char* name, glm::vec2 size, glm::vec2 show, glm::vec2 hide) {
  // Built at the shown position, so the layout in the code is the one seen once the slide is over.
  engine::GameObject* object = Group(parent, name, size, show);
  object->AddComponent<engine::CanvasGroup>();
  auto* appear = object->AddComponent<AppearObject>();
  appear->SetPositions(show, hide);
  // Returns the component, since the result screens store that in their parts; content goes on its
  // game object.
  return appear;
}

// A rounded button whose group fades it in (the result screens' buttons).
template <class Caption>
engine::Button* FadingButton(engine::GameObject& parent, const char* name, const Caption& caption, glm::vec2 size,
                             glm::vec2 offset, const engine::Color& color, engine::CanvasGroup** group) {
  // The caption type is left open so that callers can pass a dictionary key or plain text, as
  // RoundButton takes both.
  engine::Button* button = kit::RoundButton(parent, name, caption, size, offset, color);
  *group = button->GetGameObject().AddComponent<engine::CanvasGroup>();
  // The group is written through `group`, so a screen's parts must not be handed over before this
  // call has returned.
  return button;
}

// The title art of the loading screens: an island in its sea, two crossed blades over it and
// the game's name in the display face.
void LoadingContent(engine::GameObject& root) {
  // The first loading screen of a run comes before any screen has registered the game's icons.
  kit::RegisterIcons();
  // Sits on the root itself, so everything added as a child is drawn over it.
  auto* background = root.AddComponent<engine::Image>();
  background->SetColor(LoadingBackground);
  // The scenery is stacked in creation order, back to front, and stretched circles serve as
  // ellipses. The cliff reaches down to y -270 and the island on top of it to -220, which leaves a
  // 50 unit strip of rock visible.
  kit::Icon(root, "Glow", "circle", {1400, 1400}, {0, 120}, {0.12f, 0.2f, 0.36f, 0.55f});
  kit::Icon(root, "Sea", "circle", {1300, 420}, {0, -110}, {0.1f, 0.32f, 0.58f, 1});
  kit::Icon(root, "Cliff", "circle", {820, 270}, {0, -135}, {0.36f, 0.27f, 0.2f, 1});
  kit::Icon(root, "Island", "circle", {820, 250}, {0, -95}, {0.42f, 0.76f, 0.32f, 1});
  kit::Icon(root, "Rim", "ring", {760, 220}, {0, -95}, {1, 1, 1, 0.12f});
  // One sword sprite drawn twice, the second turned by a quarter, makes the crossed pair.
  for (const float turn : {0.0f, 90.0f}) {
    engine::Image* blade = kit::Icon(root, "Blade", "sword", {440, 440}, {0, 330}, {0.92f, 0.95f, 1.0f, 1});
    blade->GetTransform().SetLocalEulerAngles({0, 0, turn});
  }
  const std::string title = std::string("<b>") + GameTitle + "</b>";
  // The shadow is the same text, 6 units to the right and 6 lower, and has to be created before
  // the title to lie beneath it.
  kit::Label(root, "TitleShadow", title, kit::TitleSize * 1.15f, {6, 84}, {0, 0, 0, 0.45f}, {1000, 200});
  kit::Label(root, "Title", title, kit::TitleSize * 1.15f, {0, 90}, kit::TitleColor, {1000, 200});
}

// Has no effects, so it covers the view at once and shows no half-transparent state. The art goes
// in before the bar, which is therefore drawn on top.
engine::GameObject* BuildFakeLoading(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenFakeLoading>(parent, "ScreenFakeLoading", ScreenLayer::Popup, Effect::None, Effect::None);
  engine::GameObject& root = screen->GetGameObject();
  LoadingContent(root);
  screen->SetProgressSlider(kit::LoadingBar(root, BarSize, BarOffset));
  return &root;
}

// ---- Main menu ----

// A menu tile: an icon over the caption of a dictionary key on a card button. A tile asked for
// its caption label keeps the key's text only until the screen writes its own there.
engine::Button* MenuTile(engine::GameObject& parent, const char* name, const char* sprite, const std::string& key,
                         glm::vec2 offset, const engine::Color& iconColor, engine::Text** liveCaption = nullptr) {
  // Icon and caption are children of the button, so they move and hide with it.
  engine::Button* tile = kit::CardButton(parent, name, {230, 220}, offset);
  engine::GameObject& object = tile->GetGameObject();
  kit::Icon(object, "Icon", sprite, {120, 120}, {0, 24}, iconColor);
  constexpr glm::vec2 CaptionOffset{0, -72};
  constexpr glm::vec2 CaptionSize{214, 56};
  // Used by the roulette tile, whose label goes on to the screen together with the same key.
  if (liveCaption) {
    *liveCaption = kit::Label(object, "Caption", "<b>" + kit::Local(key) + "</b>", 38, CaptionOffset, kit::TextColor,
                              CaptionSize);
  } else {
    kit::Label(object, "Caption", kit::Bold(key), 38, CaptionOffset, kit::TextColor, CaptionSize);
  }
  return tile;
}

// The whole card is the buy button; there is no smaller button inside it.
UpgradeButton* UpgradeCard(engine::GameObject& parent, const char* name, const std::string& titleKey, const char* sprite,
                           glm::vec2 offset) {
  engine::Button* card = kit::CardButton(parent, name, {450, 300}, offset);
  engine::GameObject& object = card->GetGameObject();
  kit::Icon(object, "Icon", sprite, {96, 96}, {-150, 84}, kit::TitleColor);
  kit::Label(object, "Title", kit::Bold(titleKey), kit::SmallSize, {50, 84}, kit::TextColor, {300, 70})
      ->SetAlignment(engine::UiTextAlign::MiddleLeft);

  UpgradeButton::Parts parts;
  parts.buyButton = card;
  parts.currentLevel = kit::Label(object, "Level", "", 40, {0, 10}, kit::TextColor, {400, 60});
  // Overlaps the price box: it covers y -105 to 5 and the price -131 to -41. The two are
  // alternatives, the first for a fully upgraded item.
  parts.maxLevel = &kit::Label(object, "Max", kit::Bold("title_max"), kit::HeadingSize * 0.8f, {0, -50}, kit::TitleColor,
                               {400, 110})
                        ->GetGameObject();
  engine::GameObject* price = Group(object, "Price", {340, 90}, {0, -86});
  RoundedFill(*price, kit::PlayColor, 45);
  parts.moneyMarker = &kit::Icon(*price, "CoinMarker", "coin", {64, 64}, {-110, 0})->GetGameObject();
  // As large as the price box and created after the coin, so while active it hides both the fill
  // and the coin. The cost text is created later and stays above it.
  parts.adsMarker = Group(*price, "VideoMarker", {340, 90}, {0, 0});
  RoundedFill(*parts.adsMarker, kit::VideoColor, 45);
  kit::Icon(*parts.adsMarker, "Video", "video", {60, 60}, {0, 0});
  parts.costText = kit::Label(*price, "Cost", "0", 52, {30, 0}, kit::TextColor, {220, 80});

  auto* button = object.AddComponent<UpgradeButton>();
  // The parts are passed once the structure is complete; a field filled after this line would not
  // be part of what is handed over here.
  button->SetParts(parts);
  button->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Buy));
  return button;
}

engine::GameObject* BuildMenu(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenMenu>(parent, "ScreenMenu", ScreenLayer::Main, Effect::Alpha, Effect::Alpha);
  engine::GameObject& root = screen->GetGameObject();
  // The group is what the alpha effect chosen above needs to fade the whole menu as one.
  screen->SetCanvasGroup(root.AddComponent<engine::CanvasGroup>());
  engine::GameObject* shade = kit::Backdrop(root);
  // Recolours the common backdrop to 30 percent so the island stays visible behind the menu.
  shade->GetComponent<engine::Image>()->SetColor({0.03f, 0.05f, 0.10f, 0.30f});
  shade->GetComponent<engine::Image>()->SetRaycastTarget(false);  // the menu lets the world show through
  kit::Label(root, "Title", std::string("<b>") + GameTitle + "</b>", kit::TitleSize, {0, 560}, kit::TitleColor);
  engine::Text* level = kit::Label(root, "LevelCaption", "", kit::BodySize, {0, 445}, kit::TextColor, {900, 90});
  // The text is created empty; LevelCaption fills it with the level's name.
  level->GetGameObject().AddComponent<LevelCaption>()->Init(level, LevelCaption::Mode::LevelName);

  ScreenMenu::Buttons buttons;
  buttons.setting = kit::CardButton(root, "ButtonSettings", {130, 130}, {-450, 850});
  kit::Icon(buttons.setting->GetGameObject(), "Icon", "gear", {90, 90}, {0, 0});
  buttons.buyNoAds = kit::CardButton(root, "ButtonNoAds", {130, 130}, {-450, 700}, kit::AlertColor);
  kit::Label(buttons.buyNoAds->GetGameObject(), "Caption", kit::Bold("button_no_ads"), 34, {0, 0}, kit::TextColor, {120, 110});
  buttons.restore = kit::RoundButton(root, "ButtonRestore", kit::TextKey{"button_restore"}, {380, 90}, {-300, 590},
                                     kit::SecondaryColor);

  // Filled by the roulette tile through its last argument, so SetRouletteText has to come after
  // that tile.
  engine::Text* wheelLabel = nullptr;
  buttons.quest = MenuTile(root, "ButtonQuests", "check", "button_quests", {-385, 250}, kit::PlayColor);
  buttons.roulette = MenuTile(root, "ButtonRoulette", "wheel", "roulette_ready", {-385, 0}, kit::AccentColor, &wheelLabel);
  buttons.shopWeapon = MenuTile(root, "ButtonShopWeapon", "sword", "button_shop_weapon", {385, 250}, kit::TextColor);
  buttons.shopSkin = MenuTile(root, "ButtonShopSkin", "crown", "button_shop_skin", {385, 0}, kit::TitleColor);
  buttons.play = kit::RoundButton(root, "ButtonPlay", kit::TextKey{"button_play"}, {640, 210}, {0, -720});
  // Called when all the buttons exist, since the screen receives their pointers here.
  screen->SetButtons(buttons);
  // Play is the default choice when no button has been picked.
  screen->SetDefaultButton(buttons.play);

  // A child of the quest tile, so it follows it. It sticks out 5 units to the right and 6 above
  // the tile's corner, like a notification badge.
  engine::Image* alert = kit::Icon(buttons.quest->GetGameObject(), "Alert", "circle", {48, 48}, {96, 92}, kit::AlertColor);
  screen->SetDailyQuestAlert(&alert->GetGameObject());
  screen->SetRouletteText(wheelLabel, "roulette_ready");
  // Speed first, length second; both have the same type. C++ does not fix which card is created
  // first, and it does not matter here: 450 wide at x -235 and 235, they leave 20 units between
  // them.
  screen->SetUpgradeButtons(UpgradeCard(root, "ButtonUpgradeSpeed", "title_upgrade_speed", "arrow", {-235, -430}),
                            UpgradeCard(root, "ButtonUpgradeLength", "title_upgrade_length", "sword", {235, -430}));
  screen->SetButtonClickAudioClip(Clip(engine::clips::Click));
  return &root;
}

// ---- Coin bar ----

engine::GameObject* BuildTop(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenTop>(parent, "ScreenTop", ScreenLayer::Top, Effect::None, Effect::None);
  engine::GameObject& root = screen->GetGameObject();
  engine::GameObject* bar = engine::CreateUiObject("CoinBar", &root.GetTransform());
  // Anchored to the top right corner, with the offset running from there to the bar's centre. At
  // 360 by 110 this leaves 40 units to the side and 45 to the top, whatever the screen's size.
  RectOf(*bar).Place({1, 1}, {360, 110}, {-220, -100});
  RoundedFill(*bar, {0.03f, 0.05f, 0.10f, 0.65f}, 55);
  // The amount belongs to the screen's money viewer, so the bar needs no code of its own to update
  // it.
  screen->GetMoneyViewer().SetMoneyText(CoinAmount(*bar, "Money", {0, 0}, 60, 320));
  return &root;
}

// ---- In-game HUD ----

// The cheers after a kill: dictionary keys and colours.
std::vector<ScreenGame::InfoChant> Chants() {
  return {
      {"chant_1", {1.00f, 0.85f, 0.25f, 1}}, {"chant_2", {0.45f, 0.90f, 0.40f, 1}}, {"chant_3", {0.35f, 0.75f, 1.00f, 1}},
      {"chant_4", {1.00f, 0.40f, 0.30f, 1}}, {"chant_5", {0.95f, 0.55f, 1.00f, 1}}, {"chant_6", {1.00f, 0.60f, 0.15f, 1}},
      {"chant_7", {0.40f, 1.00f, 0.85f, 1}},
  };
}

// Returns the number's label, not the disc, as the screen only ever changes the number.
engine::Text* LevelBadge(engine::GameObject& parent, const char* name, glm::vec2 offset, const engine::Color& color) {
  engine::Image* badge = kit::Icon(parent, name, "circle", {120, 120}, offset, color);
  return kit::Label(badge->GetGameObject(), "Number", "1", 60, {0, 0}, kit::TextColor, {110, 110});
}

engine::GameObject* BuildGame(engine::Transform* parent) {
  auto* screen = ScreenRoot<ScreenGame>(parent, "ScreenGame", ScreenLayer::Bottom, Effect::None, Effect::None);
  engine::GameObject& root = screen->GetGameObject();

  // Under everything else on the HUD: a press anywhere steers.
  engine::GameObject* area = kit::FullScreen("TouchPad", &root.GetTransform());
  // Fully transparent, but needed: the image gives presses something to hit. Without it the touch
  // pad would cover the screen and receive nothing.
  area->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
  auto* touchPad = area->AddComponent<TouchPad>();
  engine::GameObject* stick = Group(*area, "Joystick", {300, 300}, {0, -600});
  auto* joystick = stick->AddComponent<engine::Joystick>();
  // The stick is drawn above the touch pad and must let presses through, or one that lands on it
  // would not reach the pad.
  joystick->SetRaycastTarget(false);
  joystick->SetLook(300, 140, {1, 1, 1, 0.30f}, {1, 1, 1, 0.85f});
  screen->SetTouchPad(touchPad, joystick);

  // Badges and bar share a box, so the whole row can be moved by one offset.
  engine::GameObject* levels = Group(root, "Levels", {800, 130}, {0, 700});
  engine::Text* last = LevelBadge(*levels, "LastLevel", {-330, 0}, kit::AccentColor);
  engine::Text* next = LevelBadge(*levels, "NextLevel", {330, 0}, kit::SecondaryColor);
  screen->SetLevelTexts(last, next);
  // Fits between the badges: their inner edges are at -270 and 270, the bar ends at -250 and 250.
  screen->GetProgressViewer().SetProgressSlider(kit::LoadingBar(*levels, {500, 50}, {0, 0}));
  engine::Text* bonus = kit::Label(root, "BonusMark", "", kit::HeadingSize, {0, 590}, kit::AccentColor, {600, 100});
  // The same component as in the menu, in the mode that marks a bonus level; the text is empty
  // until it writes one.
  bonus->GetGameObject().AddComponent<LevelCaption>()->Init(bonus, LevelCaption::Mode::BonusMark);

  engine::Text* chant = kit::Label(root, "Chant", "", kit::TitleSize, {0, 420}, kit::TitleColor, {1000, 200});
  // Hidden until there is something to cheer.
  chant->GetGameObject().SetActive(false);
  screen->SetChants(chant, Chants());

  engine::GameObject* hint = Group(root, "HelperText", {900, 130}, {0, -300});
  RoundedFill(*hint, {0.03f, 0.05f, 0.10f, 0.6f}, 65);
  kit::Label(*hint, "Text", kit::TextKey{"hint_move"}, kit::SmallSize, {0, 0}, kit::TextColor, {860, 120});
  auto* hintGroup = hint->AddComponent<engine::CanvasGroup>();
  // Starts invisible; the screen gets the group to bring the hint in and out.
  hintGroup->SetAlpha(0.0f);
  // The hint lies above the touch pad, and steering has to work underneath it too.
  hintGroup->SetBlocksRaycasts(false);
  screen->SetHelperText(hintGroup);
  return &root;
}

// ---- Round results ----

engine::GameObject* BuildWin(engine::Transform* parent) {
  ScreenWin* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenWin", ScreenLayer::Main, {920, 1240}, &screen);
  ScreenWin::Parts parts;
  // Slides down from y 1300, well above the card's upper edge at 620, to its place at 480.
  parts.titleAppearObject = Sliding(*panel, "TitleGroup", {860, 200}, {0, 480}, {0, 1300});
  kit::Label(parts.titleAppearObject->GetGameObject(), "Title", kit::Bold("title_win"), kit::TitleSize, {0, 0}, kit::TitleColor,
             {860, 200});
  // Keeps its height and comes in from the left, so title and decoration arrive from different
  // directions.
  parts.decorAppearObject = Sliding(*panel, "DecorGroup", {600, 200}, {0, 270}, {-1200, 270});
  engine::GameObject& decor = parts.decorAppearObject->GetGameObject();
  kit::Icon(decor, "StarLeft", "star", {120, 120}, {-170, -20});
  kit::Icon(decor, "Crown", "crown", {190, 190}, {0, 10});
  kit::Icon(decor, "StarRight", "star", {120, 120}, {170, -20});

  kit::Label(*panel, "RewardTitle", kit::TextKey{"title_reward"}, kit::BodySize, {0, 110}, kit::TextColor, {800, 80});
  parts.addMoneyText = CoinAmount(*panel, "Reward", {0, 10}, 96, 300);

  // Created without a caption, since the screen writes the offer into the button's label itself.
  parts.addMoneyButton = FadingButton(*panel, "ButtonMultiply", "", {660, 200}, {0, -200}, kit::VideoColor,
                                      &parts.buttonBonusCanvasGroup);
  engine::GameObject& multiply = parts.addMoneyButton->GetGameObject();
  // Must run before the bonus amount is added. Now the caption is the one text under the button;
  // later there would be two to choose from.
  parts.titleMoneyText = multiply.GetComponentInChildren<engine::Text>();
  // Moves the caption up and to the right, which makes room for the video mark on the left and the
  // coins below.
  RectOf(parts.titleMoneyText->GetGameObject()).Place({0.5f, 0.5f}, {400, 90}, {40, 36});
  kit::Icon(multiply, "Video", "video", {90, 90}, {-240, 0});
  parts.addBonusMoneyText = CoinAmount(multiply, "BonusReward", {60, -44}, 50, 260);
  // Replaces the gold that CoinAmount gives its numbers, which would be hard to read on the video
  // colour.
  parts.addBonusMoneyText->SetColor(kit::TextColor);

  parts.nextLevelButton = FadingButton(*panel, "ButtonNext", kit::TextKey{"button_next"}, {480, 150}, {0, -450}, kit::PlayColor,
                                       &parts.buttonCanvasGroup);
  // By now both FadingButton calls have stored their groups in `parts`, so the screen gets a
  // complete set.
  screen->SetParts(parts);
  // The plain way on is the default; the video offer has to be chosen on purpose.
  screen->SetDefaultButton(parts.nextLevelButton);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Win));
  // The template's result is the screen's root, which holds the backdrop and the card.
  return &screen->GetGameObject();
}

// Follows the win screen's plan with a single button. The lost round's money goes through the
// screen's money viewer instead of its parts.
engine::GameObject* BuildFail(engine::Transform* parent) {
  ScreenFail* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenFail", ScreenLayer::Main, {920, 1100}, &screen);
  ScreenFail::Parts parts;
  // Comes down from above the card, whose upper edge is at 550.
  parts.titleAppearObject = Sliding(*panel, "TitleGroup", {860, 200}, {0, 400}, {0, 1200});
  kit::Label(parts.titleAppearObject->GetGameObject(), "Title", kit::Bold("title_fail"), kit::TitleSize, {0, 0}, kit::AlertColor,
             {860, 200});
  parts.decorAppearObject = Sliding(*panel, "DecorGroup", {240, 240}, {0, 170}, {-1200, 170});
  kit::Icon(parts.decorAppearObject->GetGameObject(), "Skull", "skull", {220, 220}, {0, 0});
  screen->GetMoneyViewer().SetMoneyText(CoinAmount(*panel, "FailMoney", {0, -60}, 80, 360));
  parts.restartButton = FadingButton(*panel, "ButtonRestart", kit::TextKey{"button_restart"}, {560, 190}, {0, -300},
                                     kit::PlayColor, &parts.buttonCanvasGroup);
  screen->SetParts(parts);
  // Restart is the one way on from here, so it is the default as well.
  screen->SetDefaultButton(parts.restartButton);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Fail));
  return &screen->GetGameObject();
}

engine::GameObject* BuildExtraLife(engine::Transform* parent) {
  ScreenExtraLife* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenExtraLife", ScreenLayer::Main, {920, 1180}, &screen);
  kit::Label(*panel, "Title", kit::Bold("title_extra_life"), kit::HeadingSize, {0, 460}, kit::TitleColor, {860, 140});
  // A faint full circle of the same size and place as the ring after it, so the track stays
  // visible where the ring has already emptied.
  kit::Icon(*panel, "TimerTrack", "ring", {300, 300}, {0, 190}, {1, 1, 1, 0.15f});
  engine::Image* ring = kit::Icon(*panel, "TimerRing", "ring", {300, 300}, {0, 190}, kit::AccentColor);
  // Lets the ring be drawn as a part of a full turn, which the countdown needs.
  ring->SetFillMethod(engine::UiFillMethod::Radial360);
  // Takes its length from the screen's own constant, so the ring and the number run over the same
  // time.
  ring->GetGameObject().AddComponent<CountdownRing>()->Init(ring, static_cast<float>(ScreenExtraLife::CountdownStart));
  // The heart sits on the ring like a badge, clear of the countdown inside.
  kit::Icon(ring->GetGameObject(), "Heart", "heart", {96, 96}, {0, 150}, kit::AlertColor);
  // A child of the ring like the heart; filling the ring partly affects its own image, not the
  // children.
  engine::Text* timer = kit::Label(ring->GetGameObject(), "Timer", "5", kit::TitleSize, {0, -5}, kit::TextColor, {220, 160});
  kit::Label(*panel, "Offer", kit::TextKey{"text_extra_life"}, kit::BodySize * 0.8f, {0, -40}, kit::TextColor, {800, 160});
  engine::Button* yes = kit::RoundButton(*panel, "ButtonWatch", kit::TextKey{"button_revive"}, {600, 200}, {0, -250},
                                         kit::VideoColor);
  // The label gives way to the video mark: 440 wide around x 50 it begins at -170, and the mark
  // ends at -175.
  RectOf(yes->GetGameObject().GetComponentInChildren<engine::Text>()->GetGameObject()).Place({0.5f, 0.5f}, {440, 180}, {50, 0});
  kit::Icon(yes->GetGameObject(), "Video", "video", {90, 90}, {-220, 0});
  engine::Button* no = kit::RoundButton(*panel, "ButtonNoThanks", kit::TextKey{"button_no_thanks"}, {460, 120}, {0, -470},
                                        kit::SecondaryColor);
  // Accept first, decline second. Both are plain buttons, so a swap would compile.
  screen->SetParts(yes, no, timer);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Ticking), Clip(engine::clips::Revive));
  return &screen->GetGameObject();
}

// ---- Prize wheel ----

constexpr float WheelSize = 820;
// Used for the rays and the wheel alike, so both turn about the same point.
constexpr glm::vec2 WheelCentre{0, 150};
// The highlight ring around a segment has a radius of 106, so it reaches out to 391 and stays
// within the wheel's 410.
constexpr float SegmentRadius = 285;

// A segment: a coin over its value; a gold glow behind them shows while it is highlighted.
RouletteItem* WheelSegment(engine::GameObject& wheel, int k, int segments) {
  // The angle comes from the same kit as the wheel's picture, which keeps a value on the wedge
  // painted for it.
  const float angle = kit::WedgeAngle(k, segments);
  // Turns the angle into an offset from the wheel's centre: 0 gives (285, 0), a quarter turn (0,
  // 285).
  const glm::vec2 offset = SegmentRadius * glm::vec2(std::cos(angle), std::sin(angle));
  engine::GameObject* segment = Group(wheel, ("Segment" + std::to_string(k)).c_str(), {190, 190}, offset);
  // A dark disc keeps the white value readable on every wedge colour; the gold ring is the highlight.
  engine::Image* glow = kit::Icon(*segment, "Selected", "circle", {196, 196}, {0, 0}, {0.06f, 0.07f, 0.16f, 0.85f});
  // A child of the dark disc, so switching the disc also switches the ring.
  kit::Icon(glow->GetGameObject(), "Ring", "ring", {212, 212}, {0, 0}, kit::TitleColor);
  kit::Icon(*segment, "Coin", "coin", {76, 76}, {0, 34});
  engine::Text* value = kit::Label(*segment, "Value", "0", 50, {0, -38}, kit::TextColor, {180, 64});
  auto* item = segment->AddComponent<RouletteItem>();
  // The item needs just what changes: the highlight to switch and the value to write.
  item->SetParts(&glow->GetGameObject(), value);
  return item;
}

engine::GameObject* BuildRoulette(engine::Transform* parent) {
  ScreenRoulette* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenRoulette", ScreenLayer::Popup, {980, 1560}, &screen);
  kit::Label(*panel, "Title", kit::Bold("title_roulette"), kit::HeadingSize, {0, 650}, kit::TitleColor, {900, 140});

  // The config decides how many segments there are. Wedges and items are both made from this
  // number, so a changed reward list needs no change here.
  const int segments = static_cast<int>(engine::Resources::Load<RouletteConfig>(RouletteConfig::AssetName).Rewards.size());
  // Paints the art for this number of wedges and returns its name; it has to run before the icons
  // below ask for the sprites.
  const std::string wheelSprite = kit::RegisterWheelArt(segments);
  ScreenRoulette::Parts parts;
  // Created before the wheel, so it lies behind it, and 110 units wider on each side so that the
  // rays show around the rim.
  engine::Image* rays = kit::Icon(*panel, "Rays", "wheel_rays", {1040, 1040}, WheelCentre);
  parts.backRotateTransform = rays->GetGameObject().GetComponent<engine::RectTransform>();
  engine::Image* wheel = kit::Icon(*panel, "Wheel", wheelSprite, {WheelSize, WheelSize}, WheelCentre);
  // Segments are children of the wheel and turn with it. They are stored in wedge order, so
  // position k in the list is wedge k.
  for (int k = 0; k < segments; ++k) parts.rouletteItems.push_back(WheelSegment(wheel->GetGameObject(), k, segments));

  parts.moreGiftsButton = kit::RoundButton(*panel, "ButtonMoreGifts", kit::TextKey{"button_more_gifts"}, {680, 180}, {0, -430},
                                           kit::VideoColor);
  // Shifts the label to the right to make room for the video mark.
  RectOf(parts.moreGiftsButton->GetGameObject().GetComponentInChildren<engine::Text>()->GetGameObject())
      .Place({0.5f, 0.5f}, {520, 160}, {50, 0});
  kit::Icon(parts.moreGiftsButton->GetGameObject(), "Video", "video", {90, 90}, {-250, 0});
  parts.noButton = kit::RoundButton(*panel, "ButtonRouletteNo", kit::TextKey{"button_no_thanks"}, {460, 120}, {0, -640},
                                    kit::SecondaryColor);
  screen->SetParts(parts);
  // Here the video offer is the default, unlike on the win screen.
  screen->SetDefaultButton(parts.moreGiftsButton);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::WheelLoop), Clip(engine::clips::WheelStop));
  return &screen->GetGameObject();
}

// Shares the popup layer with the prize wheel and is smaller than its card, so part of the wheel
// stays visible around it.
engine::GameObject* BuildDoubleReward(engine::Transform* parent) {
  ScreenDoubleReward* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenDoubleReward", ScreenLayer::Popup, {900, 1000}, &screen);
  kit::Label(*panel, "Title", kit::Bold("title_double_reward"), kit::HeadingSize, {0, 360}, kit::TitleColor, {820, 140});
  kit::Label(*panel, "Offer", kit::TextKey{"text_double_reward"}, kit::BodySize * 0.8f, {0, 220}, kit::TextColor, {800, 120});
  // Starts at "0"; the screen gets the label and writes the amount.
  engine::Text* reward = CoinAmount(*panel, "DoubleReward", {0, 40}, 110, 360);
  engine::Button* yes = kit::RoundButton(*panel, "ButtonDouble", kit::TextKey{"button_double"}, {620, 190}, {0, -180},
                                         kit::VideoColor);
  RectOf(yes->GetGameObject().GetComponentInChildren<engine::Text>()->GetGameObject()).Place({0.5f, 0.5f}, {460, 170}, {50, 0});
  kit::Icon(yes->GetGameObject(), "Video", "video", {90, 90}, {-230, 0});
  engine::Button* no = kit::RoundButton(*panel, "ButtonNoDouble", kit::TextKey{"button_no_thanks"}, {460, 120}, {0, -390},
                                        kit::SecondaryColor);
  // Accept, decline, amount: the first two are of one type and easy to mix up.
  screen->SetParts(yes, no, reward);
  screen->SetDefaultButton(yes);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Coin));
  return &screen->GetGameObject();
}

// ---- Daily quests ----

constexpr int QuestRowCount = 3;
// Also the size of the claimed overlay, which has to cover the row exactly.
constexpr glm::vec2 QuestRowSize{880, 250};

QuestElementUI* QuestRow(engine::GameObject& panel, int index, float y) {
  // The index in the name tells the rows apart in the hierarchy.
  engine::GameObject* row = Group(panel, ("QuestRow" + std::to_string(index)).c_str(), QuestRowSize, {0, y});
  RoundedFill(*row, kit::CardColor, 40);
  QuestElementUI::Parts parts;
  parts.questTitleText = kit::Label(*row, "Title", "", 46, {-100, 58}, kit::TextColor, {640, 80});
  parts.questTitleText->SetAlignment(engine::UiTextAlign::MiddleLeft);
  parts.questProgressView = kit::LoadingBar(*row, {600, 56}, {-100, -46});
  // A child of the bar, created after it, so the count is drawn over the fill and moves with the
  // bar.
  parts.questProgressText = kit::Label(parts.questProgressView->GetGameObject(), "Progress", "0/0", 38, {0, 0}, kit::TextColor,
                                       {560, 56});
  engine::Text* reward = CoinAmount(*row, "QuestReward", {335, -46}, 52, 190);
  parts.rewardCountText = reward;
  // Sits in the column of the reward, above it, so the row's width is not used up twice.
  parts.completeQuestImage = &kit::Icon(*row, "CompleteMark", "check", {84, 84}, {335, 58}, kit::PlayColor)->GetGameObject();
  // The paid overlay dims the whole row and says so.
  engine::GameObject* claimed = Group(*row, "ClaimedPanel", QuestRowSize, {0, 0});
  // Created after the row's other content, which is what lets it dim all of that.
  RoundedFill(*claimed, {0.03f, 0.05f, 0.10f, 0.72f}, 40);
  kit::Label(*claimed, "Claimed", kit::Bold("title_claimed"), kit::BodySize, {0, 0}, kit::PlayColor, {800, 120});
  parts.completePanel = claimed;
  auto* element = row->AddComponent<QuestElementUI>();
  // One element drives one row; the screen works with the list of elements and does not touch the
  // widgets inside.
  element->SetParts(parts);
  return element;
}

// A payout button: its caption above the coins it pays; a video payout has the video mark
// before its caption (a dictionary key, or a text composed here).
template <class Caption>
engine::Button* PayoutButton(engine::GameObject& panel, const char* name, const Caption& caption, glm::vec2 offset,
                             const engine::Color& color, bool video, engine::Text** amount) {
  engine::Button* button = kit::RoundButton(panel, name, caption, {420, 180}, offset, color);
  engine::GameObject& object = button->GetGameObject();
  // With the video mark the caption is 290 wide around x 40 and begins at -105, while the mark
  // ends at -130. Without it the caption can use the full 380 around the middle.
  const glm::vec2 captionSize = video ? glm::vec2{290, 76} : glm::vec2{380, 76};
  RectOf(object.GetComponentInChildren<engine::Text>()->GetGameObject())
      .Place({0.5f, 0.5f}, captionSize, {video ? 40.0f : 0.0f, 38});
  if (video) kit::Icon(object, "Video", "video", {60, 60}, {-160, 38});
  *amount = CoinAmount(object, "Amount", {0, -42}, 52, 220);
  (*amount)->SetColor(kit::TextColor);
  // The amount's label goes out through `amount`, so the caller can store button and text in the
  // same parts.
  return button;
}

engine::GameObject* BuildDailyQuest(engine::Transform* parent) {
  ScreenDailyQuest* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenDailyQuest", ScreenLayer::Popup, {960, 1560}, &screen);
  kit::Label(*panel, "Title", kit::Bold("title_daily_quests"), kit::HeadingSize, {-20, 670}, kit::TitleColor, {620, 130});
  ScreenDailyQuest::Parts parts;
  parts.homeButton = kit::CardButton(*panel, "ButtonQuestsHome", {110, 110}, {400, 700}, kit::SecondaryColor);
  kit::Icon(parts.homeButton->GetGameObject(), "Icon", "cross", {70, 70}, {0, 0});
  parts.questTimerText = kit::Label(*panel, "QuestTimer", "", kit::SmallSize, {0, 560}, kit::TextColor, {880, 70});
  // Rows are 275 apart and 250 high, so 25 units stay free between them: their centres are at y
  // 370, 95 and -180. The last one ends at -305, above the payout buttons that begin at -360; a
  // fourth row would not fit.
  for (int i = 0; i < QuestRowCount; ++i) parts.questElements.push_back(QuestRow(*panel, i, 370 - 275.0f * i));

  parts.getRewardButton = PayoutButton(*panel, "ButtonGetReward", kit::TextKey{"button_get"}, {-225, -450}, kit::PlayColor, false,
                                       &parts.rewardText);
  // The "3" is put into the dictionary text here, once, while the screen is built, so the caption
  // is plain text and not a key.
  parts.getTripleRewardButton = PayoutButton(*panel, "ButtonGetTripleReward", FormatText(kit::Local("button_getX"), "3"),
                                             {225, -450}, kit::VideoColor, true, &parts.tripleRewardText);
  // Spans most of the width below the two payouts, as it concerns all the quests and not a single
  // reward.
  parts.updateQuestButton = kit::RoundButton(*panel, "ButtonUpdateQuests", kit::TextKey{"button_update_quests"}, {640, 140},
                                             {0, -650}, kit::VideoColor);
  engine::GameObject& update = parts.updateQuestButton->GetGameObject();
  RectOf(update.GetComponentInChildren<engine::Text>()->GetGameObject()).Place({0.5f, 0.5f}, {500, 120}, {50, 0});
  kit::Icon(update, "Video", "video", {80, 80}, {-250, 0});
  screen->SetParts(parts);
  // The simple payout is the default, so the tripled one with its video is a deliberate choice.
  screen->SetDefaultButton(parts.getRewardButton);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Coin));
  return &screen->GetGameObject();
}

// ---- Settings, exit prompt, toast ----

engine::Toggle* SettingRow(engine::GameObject& panel, const char* name, const kit::TextKey& caption, float y) {
  // The label takes the given name and the switch the same name with "Switch" added, so both can
  // be told apart in the hierarchy.
  engine::Text* label = kit::Label(panel, name, caption, kit::BodySize, {-120, y}, kit::TextColor, {480, 110});
  label->SetAlignment(engine::UiTextAlign::MiddleLeft);
  // The label ends at x 120 and the switch is centred at 250, which keeps long captions clear of
  // it. Only the switch is returned; the caption needs no updates.
  return kit::Switch(panel, std::string(name) + "Switch", {250, y});
}

engine::GameObject* BuildSetting(engine::Transform* parent) {
  ScreenSetting* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenSetting", ScreenLayer::Popup, {860, 900}, &screen);
  kit::Label(*panel, "Title", kit::Bold("title_settings"), kit::HeadingSize, {0, 330}, kit::TitleColor, {700, 140});
  engine::Button* close = kit::CardButton(*panel, "ButtonClose", {110, 110}, {350, 370}, kit::SecondaryColor);
  kit::Icon(close->GetGameObject(), "Icon", "cross", {70, 70}, {0, 0});
  // The three rows are 190 units apart, from 130 down to -250.
  engine::Toggle* sound = SettingRow(*panel, "Sound", kit::TextKey{"title_sound"}, 130);
  engine::Toggle* music = SettingRow(*panel, "Music", kit::TextKey{"title_music"}, -60);
  engine::Toggle* vibration = SettingRow(*panel, "Vibration", kit::TextKey{"title_vibration"}, -250);
  // Sound, music, vibration: three toggles of one type, so their order is up to the caller.
  screen->SetControls(close, sound, music, vibration);
  screen->SetButtonClickAudioClip(Clip(engine::clips::Click));
  return &screen->GetGameObject();
}

// Uses the message layer instead of the popup one, as the question can come up while another
// screen is open.
engine::GameObject* BuildMessageExit(engine::Transform* parent) {
  ScreenMessageExit* screen = nullptr;
  engine::GameObject* panel = PanelScreen(parent, "ScreenMessageExit", ScreenLayer::Message, {860, 640}, &screen);
  kit::Label(*panel, "Question", kit::Bold("exit_question"), kit::HeadingSize, {0, 150}, kit::TextColor, {780, 180});
  engine::Button* yes = kit::RoundButton(*panel, "ButtonYes", kit::TextKey{"button_yes"}, {320, 160}, {-190, -150},
                                         kit::SecondaryColor);
  // Leaves out the colour and so gets the default one, which makes staying in the game stand out
  // against the secondary "yes".
  engine::Button* no = kit::RoundButton(*panel, "ButtonNo", kit::TextKey{"button_no"}, {320, 160}, {190, -150});
  screen->SetButtons(yes, no);
  screen->SetSounds(Clip(engine::clips::Click), Clip(engine::clips::Click));
  return &screen->GetGameObject();
}

// Not a screen and not in the table: the toast has a canvas of its own, so it can appear whichever
// screen is shown.
void BuildToast(engine::Scene& scene) {
  engine::GameObject* canvas = engine::CreateUiObject(scene, "ToastCanvas");
  canvas->AddComponent<engine::Canvas>()->SetSortOrder(ToastCanvasOrder);
  engine::GameObject* panel = engine::CreateUiObject("Toast", &canvas->GetTransform());
  RectOf(*panel).Place({0.5f, 0.5f}, {940, 140}, {0, -200});
  RoundedFill(*panel, {0.03f, 0.05f, 0.10f, 0.88f}, 70);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);  // a toast never takes a press
  // Empty until a message arrives; the panel around it has a fixed size, so texts have to fit 900
  // by 130.
  engine::Text* text = kit::Label(*panel, "Message", "", kit::SmallSize, {0, 0}, kit::TextColor, {900, 130});
  panel->AddComponent<CustomToast>()->SetParts(group, text);
}

// Links the name under which a screen is requested to the function that builds it under a given
// parent.
struct ScreenTemplate {
  const char* name;
  engine::GameObject* (*build)(engine::Transform* parent);
};

// Creation order; the manager sorts them into drawing order by layer when it first shows one.
const std::vector<ScreenTemplate>& ScreenTemplates() {
  // Created on first use and then shared. Registration and the GUI's name list both read it, so a
  // screen added here is known to both.
  static const std::vector<ScreenTemplate> templates = {
      {"ScreenFakeLoading", BuildFakeLoading},
      {"ScreenGame", BuildGame},
      {"ScreenMenu", BuildMenu},
      {"ScreenTop", BuildTop},
      {"ScreenWin", BuildWin},
      {"ScreenExtraLife", BuildExtraLife},
      {"ScreenFail", BuildFail},
      {"ScreenDailyQuest", BuildDailyQuest},
      // The double-reward offer comes after the wheel, so it draws over it on the same layer.
      {"ScreenRoulette", BuildRoulette},
      {"ScreenDoubleReward", BuildDoubleReward},
      {"ScreenSetting", BuildSetting},
      {"ScreenMessageExit", BuildMessageExit},
      {"ScreenShopWeapon", BuildShopWeapon},
      {"ScreenShopSkin", BuildShopSkin},
  };
  return templates;
}

// Makes the root canvas for either kind of scene; unlike the toast's canvas it keeps the default
// sort order.
engine::GameObject* CanvasRoot(engine::Scene& scene, const char* name) {
  engine::GameObject* object = engine::CreateUiObject(scene, name);
  object->AddComponent<engine::Canvas>();
  return object;
}

}  // namespace

// Nothing is built here apart from shared art: the table's functions are stored and run later,
// when a template is instantiated. Icons and the store panel go first, so they are there by then.
void RegisterScreenTemplates() {
  kit::RegisterIcons();
  RegisterStorePanel();
  for (const ScreenTemplate& entry : ScreenTemplates()) engine::Templates::Register(entry.name, entry.build);
}

void BuildScreenCanvas(engine::Scene& scene) {
  // Comes before the controller gets its names, so that each of them already has a template behind
  // it.
  RegisterScreenTemplates();
  engine::GameObject* canvas = CanvasRoot(scene, "Canvas");
  auto* gui = canvas->AddComponent<GUIController>();
  // The canvas and the controller share an object, so this is the rectangle the screens are laid
  // out in.
  gui->SetCanvasRectTransform(canvas->GetComponent<engine::RectTransform>());
  std::vector<std::string> names;
  // Copies the names in table order, which the table's own comment relies on for screens of the
  // same layer.
  for (const ScreenTemplate& entry : ScreenTemplates()) names.emplace_back(entry.name);
  gui->SetScreenTemplates(std::move(names));
  BuildToast(scene);
}

// Used by scenes that only load another one: no GUIController and no templates, just the art, a
// bar and a percentage.
void BuildLoadingScreen(engine::Scene& scene) {
  engine::GameObject* canvas = CanvasRoot(scene, "Canvas");
  engine::GameObject* root = kit::FullScreen("ScreenLoadingScene", &canvas->GetTransform());
  // Puts the background on the root and the art under it, so the bar and the text added afterwards
  // are drawn on top.
  LoadingContent(*root);
  auto* loading = root->AddComponent<ScreenLoadingScene>();
  loading->SetProgressSlider(kit::LoadingBar(*root, BarSize, BarOffset));
  // The percentage stands 110 units below the bar, at y -470, and is derived from BarOffset so
  // that it moves along with the bar.
  loading->SetLoadingPercentsText(
      kit::Label(*root, "Percent", "", kit::BodySize, BarOffset + glm::vec2(0, -110), kit::TextColor, {400, 100}));
}

}  // namespace game
