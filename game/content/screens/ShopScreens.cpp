/*
 * Builds the weapon shop and the skin shop from one template; the two builds differ in their
 * screen component and the values of a ShopLook. BuildShop creates the objects from back to front,
 * collects the pointers the screen needs in a ScreenShop::Parts and hands them over with SetParts
 * once the layout is complete. The fireworks come from a separate stage in the scene, joined to
 * the image on the screen by a shared texture name.
 */
#include "game/content/screens/ShopScreens.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/Fireworks.h"
#include "game/content/ShopPreview.h"
#include "game/content/screens/ScreenKit.h"
#include "game/ui/screens/ScreenShopSkin.h"
#include "game/ui/screens/ScreenShopWeapon.h"
#include "game/ui/widgets/ShopItem.h"

namespace game {

namespace {

constexpr int SlotCount = 9;  // three by three
constexpr glm::vec2 GridSize{780, 780};
constexpr glm::vec2 GridSpacing{24, 24};
constexpr const char* RaysSprite = "rays";
const engine::Color RaysColor{1.0f, 0.82f, 0.3f, 0.22f};
const engine::Color SelectedColor{1.0f, 0.82f, 0.30f, 1.0f};
const engine::Color SlotColor{0.22f, 0.27f, 0.40f, 1.0f};

// Twelve soft rays fading out from the centre: the turning glow behind the preview.
engine::Color PaintRays(glm::vec2 p) {
  const float radius = glm::length(p);
  // The glow lives inside the unit circle; the corners of the square sprite stay clear.
  if (radius > 1) return {0, 0, 0, 0};
  const float angle = std::atan2(p.y, p.x);
  // The cosine peaks twelve times a turn; it is moved from [-1, 1] to [0, 1].
  const float ray = 0.5f + 0.5f * std::cos(angle * 12);
  // A ray starts at 0.35 and is at full strength from 0.75, then fades with the radius; a soft
  // core within 0.6 is added. At radius 0.5 the middle of a ray gets 0.5 + 0.06 = 0.56 and the gap
  // between rays 0.06; at the centre the sum can reach 1.36, hence the cap below.
  const float alpha = std::clamp((ray - 0.35f) * 2.5f, 0.0f, 1.0f) * (1 - radius) + std::max(0.0f, 0.6f - radius) * 0.6f;
  return {1, 1, 1, std::min(alpha, 1.0f)};
}

// The object must already have a RectTransform, as the result is dereferenced unchecked.
engine::RectTransform& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// A child filling its parent but `inset` canvas units on every side.
engine::GameObject* Inset(engine::GameObject& parent, const char* name, float inset) {
  engine::GameObject* object = engine::CreateUiObject(name, &parent.GetTransform());
  RectOf(*object).Stretch();
  // Relative to the stretched size: an inset of 22 makes the child 44 smaller each way, and a
  // negative one of -6 makes it 12 larger, so that it sticks out around the parent.
  RectOf(*object).SetSizeDelta({-2 * inset, -2 * inset});
  return object;
}

// A grid cell: a card button, the gold frame of the selection, and the item's icon on top.
ShopItem* Slot(engine::GameObject& grid, int index) {
  // No position is set here: the grid's layout group places its children.
  engine::GameObject* object = engine::CreateUiObject("Slot" + std::to_string(index), &grid.GetTransform());
  engine::Image* card = kit::RoundedFill(*object, SlotColor, 30);
  // RoundedFill leaves the image deaf to presses, but this one is the button's surface.
  card->SetRaycastTarget(true);
  auto* button = object->AddComponent<engine::Button>();
  // The frame is two fills: gold reaching 6 units beyond the card, and a slot-coloured one 12
  // units inside that, which leaves a gold ring 12 wide. The inner fill is a child of the gold
  // one, so a single SetActive switches both.
  engine::GameObject* selected = Inset(*object, "Selected", -6);
  kit::RoundedFill(*selected, SelectedColor, 34);
  kit::RoundedFill(*Inset(*selected, "Inner", 12), SlotColor, 24);
  selected->SetActive(false);
  engine::GameObject* iconObject = Inset(*object, "Icon", 22);
  auto* icon = iconObject->AddComponent<engine::Image>();
  // Presses must pass through the icon to the card below it.
  icon->SetRaycastTarget(false);
  icon->SetPreserveAspect(true);
  auto* slot = object->AddComponent<ShopItem>();
  slot->SetParts(button, selected, icon);
  return slot;
}

// A wide button with an icon on its left and its caption beside it.
engine::Button* BuyButton(engine::GameObject& panel, const char* name, const char* sprite, glm::vec2 offset,
                          const engine::Color& color) {
  constexpr glm::vec2 size{440, 150};
  engine::Button* button = kit::RoundButton(panel, name, "", size, offset, color);
  engine::GameObject& object = button->GetGameObject();
  // The icon covers -183 to -97 across the button and the caption -90 to 190, so they stay apart
  // within the button's half width of 220.
  kit::Icon(object, "Icon", sprite, {86, 86}, {-140, 0});
  RectOf(object.GetComponentInChildren<engine::Text>()->GetGameObject()).Place({0.5f, 0.5f}, {280, 120}, {50, 0});
  return button;
}

// Finds the caption by type among the button's children; the icon beside it is an Image and does
// not get in the way.
engine::Text* Caption(engine::Button& button) { return button.GetGameObject().GetComponentInChildren<engine::Text>(); }

// What sets one shop apart from the other. The strings are held as plain pointers, so they must
// outlive the build.
struct ShopLook {
  const char* name;
  const char* titleKey;
  const char* previewTexture;
  const char* fireworksStage;
  const char* fireworksTexture;
  glm::vec3 fireworksPosition;  // far from the island and from the other stages
};

// T is the shop's screen component; it has to accept a ScreenShop::Parts and the setters called
// below.
template <class T>
engine::GameObject* BuildShop(engine::Transform* parent, const ShopLook& look) {
  // Both shops share this sprite, and registering one repaints the whole sprite atlas, so the
  // second build skips it.
  if (!engine::SpriteLibrary::Has(RaysSprite)) engine::SpriteLibrary::Register(RaysSprite, PaintRays);
  engine::GameObject* root = kit::FullScreen(look.name, parent);
  auto* screen = root->AddComponent<T>();
  screen->SetScreenLayer(ScreenLayer::Main);
  screen->SetOffsetZ(10);  // over the menu it opens from, under the coin bar
  screen->SetEffects(GUIScreen::EffectType::Scale, GUIScreen::EffectType::Scale);
  kit::Backdrop(*root)->GetComponent<engine::Image>()->SetColor({0.03f, 0.05f, 0.10f, 0.9f});
  // On the 1920-high reference this leaves 180 units free above the panel and 100 below.
  engine::GameObject* panel = kit::Panel(*root, {1020, 1640}, {0, -40});
  screen->SetPanelScreenTransform(&RectOf(*panel));

  ScreenShop::Parts parts;
  // Created before the preview to lie behind it; being 720 wide against 520, it shows 100 units on
  // each side.
  engine::Image* rays = kit::Icon(*panel, "Rays", RaysSprite, {720, 720}, {0, 440}, RaysColor);
  parts.backRotateTransform = &RectOf(rays->GetGameObject());
  kit::Icon(*panel, "Preview", look.previewTexture, {520, 520}, {0, 440});
  kit::Label(*panel, "Title", kit::Bold(look.titleKey), kit::HeadingSize, {0, 730}, kit::TitleColor, {600, 120});
  parts.closeButton = kit::CardButton(*panel, "ButtonShopClose", {110, 110}, {-420, 730}, kit::SecondaryColor);
  kit::Icon(parts.closeButton->GetGameObject(), "Icon", "cross", {70, 70}, {0, 0});

  engine::GameObject* grid = engine::CreateUiObject("Grid", &panel->GetTransform());
  // The grid spans 140 down to -640 in the panel, between the preview's lower edge at 180 and the
  // buttons' upper edge at -670.
  RectOf(*grid).Place({0.5f, 0.5f}, GridSize, {0, -250});
  parts.gridLayoutGroup = grid->AddComponent<engine::GridLayoutGroup>();
  parts.gridLayoutGroup->SetSpacing(GridSpacing);
  parts.gridLayoutGroup->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
  parts.gridLayoutGroup->SetChildAlignment(engine::UiTextAlign::MiddleCenter);
  // The order in shopItems is also the order of the grid's children, so index i is the same cell
  // in both.
  for (int i = 0; i < SlotCount; ++i) parts.shopItems.push_back(Slot(*grid, i));

  parts.buyButton = BuyButton(*panel, "ButtonBuy", "coin", {-235, -745}, kit::PlayColor);
  // This caption goes to the screen as its cost text, whereas the video button's caption is a
  // fixed dictionary text.
  parts.costText = Caption(*parts.buyButton);
  parts.buyAdsButton = BuyButton(*panel, "ButtonBuyVideo", "video", {235, -745}, kit::VideoColor);
  kit::Localize(*Caption(*parts.buyAdsButton), kit::Bold("button_shop_video"));

  // Over everything, taking no presses: the reveal's fireworks, drawn by their own stage.
  engine::Image* fireworks = kit::Icon(*root, "FireworksView", look.fireworksTexture, {1080, 1920}, {0, 0});
  // Stretching replaces the reference size given above, so the view covers the root on other
  // aspect ratios too.
  RectOf(fireworks->GetGameObject()).Stretch();
  fireworks->GetGameObject().SetActive(false);
  // The stage gets the same texture name as the view above; with different names the view would
  // not show this stage.
  engine::GameObject* stage = content::BuildFireworksStage(root->GetScene(), look.fireworksStage, look.fireworksTexture,
                                                           look.fireworksPosition);
  // The view and its stage go in together, since the picture needs both.
  parts.winObjects = {&fireworks->GetGameObject(), stage};

  screen->SetParts(parts);
  screen->SetDefaultButton(parts.buyButton);
  screen->SetDefaultSize({GridSize.x / 3, GridSize.y / 3});
  // The sounds are matched by position, so their order has to follow the fields of the parameter.
  screen->SetSounds({engine::AudioClips::Find(engine::clips::Click), engine::AudioClips::Find(engine::clips::Fireworks),
                     engine::AudioClips::Find(engine::clips::Buy), engine::AudioClips::Find(engine::clips::WheelLoop)});
  return root;
}

}  // namespace

// The stage stands 400 below the origin and 80 units along x from the skin shop's stage, to keep
// each out of the other's picture.
engine::GameObject* BuildShopWeapon(engine::Transform* parent) {
  return BuildShop<ScreenShopWeapon>(parent, {"ScreenShopWeapon",
                                              "button_shop_weapon",
                                              content::WeaponPreviewTexture,
                                              "WeaponShopFireworks",
                                              "weapon_shop_fireworks",
                                              {120, -400, 0}});
}

engine::GameObject* BuildShopSkin(engine::Transform* parent) {
  return BuildShop<ScreenShopSkin>(parent, {"ScreenShopSkin",
                                            "button_shop_skin",
                                            content::SkinPreviewTexture,
                                            "SkinShopFireworks",
                                            "skin_shop_fireworks",
                                            {200, -400, 0}});
}

}  // namespace game
