/*
 * Paints the shop icons procedurally, with no image assets. An icon is a stack of layers, each a
 * point test with a colour; TopColour walks the stack from the top and returns the first hit, and
 * Painter wraps that walk, with a tilt, a zoom and an optional padlock, into a function the sprite
 * library can call for any point. RegisterShopIcons runs the listed weapons and the outfit table
 * through this twice, owned and locked. The names it registers come from WeaponIconName and
 * SkinIconName, the same functions callers use to ask for an icon, so both sides agree.
 */
#include "game/content/ShopIcons.h"

#include <cmath>
#include <functional>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/SpriteLibrary.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/content/templates/WeaponTemplates.h"

namespace game::content {

namespace {

using engine::Color;
using glm::vec2;

// A filled shape in icon space ([-1, 1] squared, y up) and its colour; later layers cover earlier ones.
struct Layer {
  // Carries its own copies of the shape's numbers, so a layer can be copied, stored and called
  // long after the function that made it has returned.
  std::function<bool(vec2)> inside;
  Color color;
};
using Icon = std::vector<Layer>;

// Edges count as inside, so two rectangles that share an edge leave no gap: the simple sword's
// guard ends at y -0.42, where its blade begins. `min` must not exceed `max` on either axis, or no
// point passes.
std::function<bool(vec2)> Rect(vec2 min, vec2 max) {
  return [=](vec2 p) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; };
}
// The rim itself is inside, and a disc may reach past the [-1, 1] square; what lies outside it is
// not sampled as part of the tile.
std::function<bool(vec2)> Disc(vec2 centre, float radius) {
  return [=](vec2 p) { return glm::distance(p, centre) <= radius; };
}
// The hole belongs to no part of the ring, so points in it fall through to the layers below. On
// the lollipop, the centre lies at distance 0 from a ring of 0.12 to 0.2, and the pink disc shows
// there.
std::function<bool(vec2)> Ring(vec2 centre, float inner, float outer) {
  return [=](vec2 p) {
    const float d = glm::distance(p, centre);
    return d >= inner && d <= outer;
  };
}
// A triangle by its corners, either winding.
std::function<bool(vec2)> Triangle(vec2 a, vec2 b, vec2 c) {
  // `side` is a cross product whose sign tells on which side of the line o-q the point r lies.
  return [=](vec2 p) {
    const auto side = [](vec2 o, vec2 q, vec2 r) { return (q.x - o.x) * (r.y - o.y) - (q.y - o.y) * (r.x - o.x); };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // Only a mix of signs puts the point outside, which is why the winding does not matter and a
    // zero, a point on an edge, is inside. For corners (0,0), (1,0), (0,1) the point (0.25, 0.25)
    // gives 0.25, 0.5, 0.25 and passes; (1, 1) gives 1, -1, 1 and fails.
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
  };
}

const Color Steel{0.78f, 0.82f, 0.88f, 1};
const Color Wood{0.45f, 0.27f, 0.12f, 1};
const Color Gold{0.95f, 0.75f, 0.2f, 1};
const Color Dark{0.1f, 0.1f, 0.12f, 1};

// Weapons are drawn upright, grip at the bottom; the painter tilts them across the tile.
Icon WeaponIcon(TypeWeaponEnum type) {
  // Layers are listed back to front, so the order inside a case is part of the picture. A weapon
  // added to the enum needs a case here and an entry in Weapons below.
  switch (type) {
    case TypeWeaponEnum::SimpleSword:
      return {{Rect({-0.07f, -0.9f}, {0.07f, -0.5f}), Wood},
              {Rect({-0.3f, -0.52f}, {0.3f, -0.42f}), Gold},
              {Rect({-0.1f, -0.42f}, {0.1f, 0.6f}), Steel},
              {Triangle({-0.1f, 0.6f}, {0.1f, 0.6f}, {0, 0.85f}), Steel}};
    case TypeWeaponEnum::LongSword:
      return {{Rect({-0.06f, -0.95f}, {0.06f, -0.62f}), Dark},
              {Disc({0, -0.97f}, 0.08f), Gold},
              {Rect({-0.38f, -0.64f}, {0.38f, -0.55f}), Gold},
              {Rect({-0.07f, -0.55f}, {0.07f, 0.8f}), Steel},
              {Triangle({-0.07f, 0.8f}, {0.07f, 0.8f}, {0, 0.97f}), Steel}};
    // The blade is a four-sided shape cut into two triangles along the diagonal from (-0.1, -0.45)
    // to (0.2, 0.75); both must keep those two corners or a slit opens between them.
    case TypeWeaponEnum::Machete:
      return {{Rect({-0.08f, -0.9f}, {0.08f, -0.45f}), Dark},
              {Triangle({-0.1f, -0.45f}, {0.16f, -0.45f}, {0.2f, 0.75f}), Steel},
              {Triangle({-0.1f, -0.45f}, {0.2f, 0.75f}, {-0.1f, 0.6f}), Steel}};
    case TypeWeaponEnum::Axe:
      // The grey block comes last so that it covers the place where the triangle and the disc meet
      // the haft.
      return {{Rect({-0.06f, -0.92f}, {0.06f, 0.7f}), Wood},
              {Triangle({0.04f, 0.4f}, {0.42f, 0.2f}, {0.42f, 0.8f}), Steel},
              {Disc({0.36f, 0.5f}, 0.3f), Steel},
              {Rect({0.04f, 0.2f}, {0.16f, 0.8f}), Color{0.6f, 0.62f, 0.66f, 1}}};
    case TypeWeaponEnum::Lightsaber:
      // The wide translucent bar must stay below the narrow bright one. Layers are not blended
      // with each other, so the glow is seen just where the core does not cover it: at the sides,
      // for x between 0.07 and 0.13 either way, and in the last 0.03 at the top.
      return {{Rect({-0.13f, 0.0f}, {0.13f, 0.95f}), Color{0.3f, 0.9f, 1.0f, 0.45f}},
              {Rect({-0.07f, 0.0f}, {0.07f, 0.92f}), Color{0.85f, 1.0f, 1.0f, 1}},
              {Rect({-0.09f, -0.7f}, {0.09f, 0.0f}), Color{0.55f, 0.57f, 0.6f, 1}},
              {Rect({-0.11f, -0.25f}, {0.11f, -0.15f}), Dark}};
    case TypeWeaponEnum::IceCream:
      return {{Triangle({-0.28f, 0.05f}, {0.28f, 0.05f}, {0, -0.95f}), Color{0.85f, 0.62f, 0.32f, 1}},
              {Disc({0, 0.22f}, 0.3f), Color{1.0f, 0.72f, 0.82f, 1}},
              {Disc({0, 0.6f}, 0.26f), Color{0.98f, 0.96f, 0.85f, 1}},
              {Disc({0.02f, 0.9f}, 0.08f), Color{0.85f, 0.1f, 0.15f, 1}}};
    case TypeWeaponEnum::Lolipop:
      return {{Rect({-0.04f, -0.95f}, {0.04f, 0.3f}), Color{0.96f, 0.96f, 0.96f, 1}},
              {Disc({0, 0.55f}, 0.4f), Color{1.0f, 0.3f, 0.55f, 1}},
              {Ring({0, 0.55f}, 0.12f, 0.2f), Color{1.0f, 0.95f, 0.4f, 1}},
              {Ring({0, 0.55f}, 0.28f, 0.33f), Color{0.4f, 0.85f, 1.0f, 1}}};
    case TypeWeaponEnum::Pan:
      // The lighter disc is 0.1 smaller in radius than the dark one beneath it, and the difference
      // is the pan's rim.
      return {{Rect({-0.07f, -0.95f}, {0.07f, 0.05f}), Dark},
              {Disc({0, 0.45f}, 0.48f), Color{0.22f, 0.22f, 0.25f, 1}},
              {Disc({0, 0.45f}, 0.38f), Color{0.4f, 0.41f, 0.45f, 1}}};
    case TypeWeaponEnum::Guitar:
      // The two body discs overlap and are drawn after the neck, so they hide its lower end; the
      // dark sound hole has to follow both.
      return {{Rect({-0.06f, -0.1f}, {0.06f, 0.8f}), Wood},
              {Rect({-0.1f, 0.78f}, {0.1f, 0.97f}), Dark},
              {Disc({0, -0.62f}, 0.36f), Color{0.85f, 0.25f, 0.1f, 1}},
              {Disc({0, -0.18f}, 0.27f), Color{0.85f, 0.25f, 0.1f, 1}},
              {Disc({0, -0.42f}, 0.1f), Dark}};
    // Has no picture of its own: the result is an empty icon, which is transparent at every point.
    case TypeWeaponEnum::Random: break;
  }
  return {};
}

// The cloth colour and the accessory of each outfit, after the skin templates.
struct SkinIconLook {
  TypeSkinEnum type;
  // Fills the legs and the torso; the accessory brings its own colours.
  Color cloth;
  Icon accessory;
};

// The table is built on the first call and kept, so the returned reference stays valid. Its
// accessories use the same coordinates as the figure in SkinIcon, whose head is a disc of radius
// 0.27 around (0, 0.48); moving the figure means moving them too.
const std::vector<SkinIconLook>& SkinIconLooks() {
  static const std::vector<SkinIconLook> looks = {
      {TypeSkinEnum::Default, {0.25f, 0.3f, 0.45f, 1}, {{Rect({-0.3f, 0.48f}, {0.3f, 0.58f}), {0.9f, 0.15f, 0.15f, 1}}}},
      {TypeSkinEnum::SkinBeachDude,
       {0.2f, 0.75f, 0.7f, 1},
       {{Rect({-0.5f, 0.72f}, {0.5f, 0.78f}), {0.95f, 0.82f, 0.45f, 1}},
        {Triangle({-0.25f, 0.77f}, {0.25f, 0.77f}, {0, 1.0f}), {0.95f, 0.82f, 0.45f, 1}},
        {Rect({-0.24f, 0.42f}, {0.24f, 0.52f}), Dark}}},
      {TypeSkinEnum::SkinDeMorda,
       {0.4f, 0.15f, 0.45f, 1},
       {{Rect({-0.38f, 0.72f}, {0.38f, 0.77f}), Dark},
        {Disc({0, 0.77f}, 0.22f), Dark},
        {Rect({-0.18f, 0.26f}, {0.18f, 0.32f}), Dark}}},
      {TypeSkinEnum::SkinFlush,
       {0.85f, 0.1f, 0.1f, 1},
       {{Triangle({-0.3f, 0.55f}, {-0.55f, 0.75f}, {-0.3f, 0.7f}), {1.0f, 0.85f, 0.1f, 1}},
        {Triangle({0.3f, 0.55f}, {0.55f, 0.75f}, {0.3f, 0.7f}), {1.0f, 0.85f, 0.1f, 1}},
        {Triangle({0.06f, -0.05f}, {-0.1f, -0.3f}, {0.1f, -0.3f}), {1.0f, 0.85f, 0.1f, 1}},
        {Triangle({-0.06f, -0.5f}, {0.1f, -0.25f}, {-0.1f, -0.25f}), {1.0f, 0.85f, 0.1f, 1}}}},
      {TypeSkinEnum::SkinJohnWeek,
       {0.08f, 0.08f, 0.1f, 1},
       {{Rect({-0.32f, 0.42f}, {0.32f, 0.82f}), {0.1f, 0.08f, 0.07f, 1}},
        {Rect({-0.18f, 0.18f}, {0.18f, 0.3f}), {0.1f, 0.08f, 0.07f, 1}},
        {Rect({-0.04f, -0.45f}, {0.04f, 0.05f}), {0.9f, 0.9f, 0.9f, 1}}}},
      {TypeSkinEnum::SkinMonk,
       {0.95f, 0.55f, 0.1f, 1},
       {{Triangle({-0.55f, -0.95f}, {0.55f, -0.95f}, {0, -0.2f}), {0.95f, 0.55f, 0.1f, 1}},
        {Ring({0, 0.0f}, 0.2f, 0.26f), {0.45f, 0.22f, 0.1f, 1}}}},
      {TypeSkinEnum::SkinPolice,
       {0.12f, 0.18f, 0.42f, 1},
       {{Rect({-0.3f, 0.62f}, {0.3f, 0.85f}), {0.1f, 0.15f, 0.35f, 1}},
        {Rect({-0.36f, 0.56f}, {0.36f, 0.63f}), Dark},
        {Disc({-0.15f, -0.1f}, 0.07f), Gold}}},
      {TypeSkinEnum::SkinRed,
       {0.7f, 0.05f, 0.08f, 1},
       {{Rect({-0.3f, 0.5f}, {0.3f, 0.6f}), {0.8f, 0.05f, 0.08f, 1}},
        {Triangle({0.28f, 0.55f}, {0.55f, 0.7f}, {0.5f, 0.4f}), {0.8f, 0.05f, 0.08f, 1}},
        {Rect({-0.3f, 0.08f}, {0.3f, 0.18f}), {0.8f, 0.05f, 0.08f, 1}}}},
      {TypeSkinEnum::SkinStormtrooper,
       {0.92f, 0.92f, 0.92f, 1},
       {{Disc({0, 0.52f}, 0.33f), {0.96f, 0.96f, 0.96f, 1}},
        {Rect({-0.22f, 0.48f}, {0.22f, 0.58f}), Dark},
        {Rect({-0.3f, -0.25f}, {0.3f, 0.05f}), {0.96f, 0.96f, 0.96f, 1}}}},
  };
  return looks;
}

// A standing figure in the outfit's cloth, the accessory on top.
Icon SkinIcon(const SkinIconLook& look) {
  // Shared by the hands, the neck and the head of every outfit.
  const Color face{0.96f, 0.8f, 0.66f, 1};
  // The body goes from back to front: the torso overlaps the tops of the legs, the head covers the
  // top of the neck, and the eyes have to come after the head or it would hide them.
  Icon icon = {{Rect({-0.3f, -0.95f}, {-0.06f, -0.35f}), look.cloth},
               {Rect({0.06f, -0.95f}, {0.3f, -0.35f}), look.cloth},
               {Rect({-0.32f, -0.4f}, {0.32f, 0.18f}), look.cloth},
               {Disc({-0.32f, -0.08f}, 0.12f), face},
               {Disc({0.32f, -0.08f}, 0.12f), face},
               {Rect({-0.12f, 0.15f}, {0.12f, 0.25f}), face},
               {Disc({0, 0.48f}, 0.27f), face},
               {Disc({-0.09f, 0.5f}, 0.04f), Dark},
               {Disc({0.09f, 0.5f}, 0.04f), Dark}};
  // Appended last, so accessories win over the body. The default outfit's band spans y 0.48 to
  // 0.58 and hides the upper part of the eyes, which span 0.46 to 0.54.
  icon.insert(icon.end(), look.accessory.begin(), look.accessory.end());
  return icon;
}

// Placed in tile coordinates, in the lower right corner. The body is listed after the shackle ring
// and covers its lower part, since the ring reaches down to y -0.58 and the body starts at -0.45;
// the keyhole comes last.
const auto Padlock = Icon{{Ring({0.5f, -0.38f}, 0.13f, 0.2f), {0.92f, 0.92f, 0.95f, 1}},
                          {Rect({0.3f, -0.85f}, {0.7f, -0.45f}), {0.92f, 0.92f, 0.95f, 1}},
                          {Disc({0.5f, -0.65f}, 0.06f), {0.2f, 0.22f, 0.28f, 1}}};

// The topmost layer containing the point decides alone, its alpha included; nothing underneath is
// mixed in.
Color TopColour(const Icon& icon, vec2 p) {
  for (auto layer = icon.rbegin(); layer != icon.rend(); ++layer) {
    if (layer->inside(p)) return layer->color;
  }
  // Zero alpha is the sign for "nothing here" that Painter tests for.
  return {0, 0, 0, 0};
}

// Owned: the item's colours. Locked: its silhouette in one dark tone, under a padlock.
// `zoom` above 1 draws the item larger.
engine::SpriteLibrary::Painter Painter(Icon icon, float tilt, float zoom, bool locked) {
  // The sample point is mapped back into the icon, so both operations are inverted: turning the
  // point by minus `tilt` turns the picture by `tilt`, and dividing by `zoom` enlarges it. With
  // -0.7 and 1.05 the simple sword's tip at (0, 0.85) lands near (0.57, 0.68) on the tile. `zoom`
  // must not be zero. Sine and cosine are taken once here, not per point.
  const float c = std::cos(tilt) / zoom, s = std::sin(tilt) / zoom;
  // The icon moves into the returned function, which therefore depends on nothing that lives in
  // this call.
  return [icon = std::move(icon), c, s, locked](vec2 p) {
    if (locked) {
      // Tested with the untransformed point and before the item, so the padlock covers the item
      // and keeps its place and size whatever the tilt and zoom.
      const Color lock = TopColour(Padlock, p);
      if (lock.a > 0) return lock;
    }
    const vec2 q{c * p.x + s * p.y, -s * p.x + c * p.y};
    const Color colour = TopColour(icon, q);
    // Empty points leave here even when locked; otherwise the dark tone below would have to be
    // kept off the background in another way.
    if (!locked || colour.a <= 0) return colour;
    // The layer's own alpha is kept, so a locked lightsaber still has a glow of 0.45 around a
    // solid core.
    return Color{0.16f, 0.18f, 0.24f, colour.a};
  };
}

// Cuts the prefix by its length without comparing it, so a template name has to start with
// "Weapon_": "Weapon_Axe" would become "Axe". A name shorter than the prefix makes substr throw.
std::string WeaponName(TypeWeaponEnum type) { return WeaponTemplateName(type).substr(std::string("Weapon_").size()); }
// The same cut for the five characters of "Skin_".
std::string SkinName(TypeSkinEnum type) { return SkinTemplateName(type).substr(std::string("Skin_").size()); }

// The weapons that get a sprite. Random is left out because WeaponIcon has no layers for it.
constexpr TypeWeaponEnum Weapons[] = {TypeWeaponEnum::SimpleSword, TypeWeaponEnum::LongSword,  TypeWeaponEnum::Machete,
                                      TypeWeaponEnum::Axe,         TypeWeaponEnum::Lightsaber, TypeWeaponEnum::IceCream,
                                      TypeWeaponEnum::Lolipop,     TypeWeaponEnum::Pan,        TypeWeaponEnum::Guitar};

}  // namespace

// The suffix comes last, so an axe whose short name is "Axe" has "weapon_Axe" and
// "weapon_Axe_locked".
std::string WeaponIconName(TypeWeaponEnum type, bool locked) { return "weapon_" + WeaponName(type) + (locked ? "_locked" : ""); }

std::string SkinIconName(TypeSkinEnum type, bool locked) { return "skin_" + SkinName(type) + (locked ? "_locked" : ""); }

// Has to run before a sprite is looked up under one of these names.
void RegisterShopIcons() {
  constexpr float WeaponTilt = -0.7f;  // radians: the blade leans to the upper right, along the diagonal
  for (TypeWeaponEnum type : Weapons) {
    for (bool locked : {false, true}) {
      // Owned and locked differ in the painter's flag alone; the icon is built afresh for each,
      // since the painter takes it over.
      engine::SpriteLibrary::Register(WeaponIconName(type, locked), Painter(WeaponIcon(type), WeaponTilt, 1.05f, locked));
    }
  }
  for (const SkinIconLook& look : SkinIconLooks()) {
    for (bool locked : {false, true}) {
      // Outfits stand upright, so the tilt is 0, and the zoom below 1 leaves a margin: feet at y
      // -0.95 are drawn at about -0.9.
      engine::SpriteLibrary::Register(SkinIconName(look.type, locked), Painter(SkinIcon(look), 0, 0.95f, locked));
    }
  }
}

}  // namespace game::content
