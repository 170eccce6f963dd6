/*
 * Builds a deterministic arena level and a HUD draw list for rendering tests. The level builder
 * sets the environment, sun and island, then calls the helpers for fighters, obstacles and
 * effects, and adds the camera last. Variation comes from each object's index through modulo
 * cycles and angle steps, not from random numbers, so equal settings give equal layouts. Meshes
 * and many materials are function statics shared between levels. The HUD is independent of the
 * scene and depends on the window size alone.
 */
#include "tests/support/RenderScenes.h"

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>

#include "engine/geometry/MeshBuilders.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NameTag.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/content/ModelParts.h"

namespace test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
namespace mb = engine::MeshBuilders;

using game::content::AddPart;

// `position` is where the feet stand and `yaw` is in degrees. The static meshes and materials are
// created on the first call and shared by later fighters, so changing one at run time would change
// them all. `index` must not be negative, since it selects table entries by remainder.
void BuildFighter(engine::Scene& scene, int index, glm::vec3 position, float yaw) {
  static const engine::MeshPtr body = engine::Mesh::Create(mb::Capsule(0.4f, 1.7f, 14, 4), "Body");
  static const engine::MeshPtr eye = engine::Mesh::Create(mb::Sphere(0.08f, 8, 5), "Eye");
  static const engine::MeshPtr handle = engine::Mesh::Create(mb::Cylinder(0.05f, 0.5f, 8), "Handle");
  static const engine::MeshPtr blade = engine::Mesh::Create(mb::Box({0.08f, 1.1f, 0.2f}), "Blade");
  static const engine::MeshPtr guard = engine::Mesh::Create(mb::Box({0.35f, 0.06f, 0.12f}), "Guard");
  const Color palette[] = {{0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.6f, 0.35f, 0.9f, 1},
                           {0.3f, 0.85f, 0.5f, 1}, {1.0f, 0.5f, 0.75f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.3f, 0.85f, 0.85f, 1}};
  // The skin is created anew for each fighter because its colour varies; fighter 8 has the same
  // colour as fighter 0 but its own material.
  auto skin = Material::Create("Character", palette[index % 8]);
  skin->SetColor(Material::EmissionColorProperty, palette[index % 8] * 0.15f);
  static const auto metal = Material::Create("Metal", {0.85f, 0.87f, 0.9f, 1});
  static const auto wood = Material::Create("Wood", {0.55f, 0.35f, 0.2f, 1});
  static const auto black = Material::Create("Eye", {0.05f, 0.05f, 0.05f, 1});

  GameObject* root = scene.CreateObject("Fighter" + std::to_string(index));
  root->GetTransform().SetPosition(position);
  root->GetTransform().SetEulerAngles({0, yaw, 0});
  engine::Transform* t = &root->GetTransform();
  AddPart(t, "Body", body, skin, {0, 0.85f, 0});
  AddPart(t, "EyeL", eye, black, {-0.14f, 1.35f, 0.35f});
  AddPart(t, "EyeR", eye, black, {0.14f, 1.35f, 0.35f});
  // The weapon parts are children of this tilted hand, so they turn as one piece and their offsets
  // run along the hand's own axes.
  GameObject* hand = scene.CreateObject("Hand", t);
  hand->GetTransform().SetLocalPosition({0.5f, 0.9f, 0.2f});
  hand->GetTransform().SetLocalEulerAngles({60, 0, 0});
  AddPart(&hand->GetTransform(), "Handle", handle, wood, {0, 0, 0});
  // The parts are stacked along y: the handle ends at 0.25, the guard spans 0.25 to 0.31, and the
  // blade starts at 0.30, overlapping the guard slightly so no gap shows.
  AddPart(&hand->GetTransform(), "Guard", guard, metal, {0, 0.28f, 0});
  AddPart(&hand->GetTransform(), "Blade", blade, metal, {0, 0.85f, 0});

  // The names mix Latin letters with diacritics and Cyrillic, so the tags need glyphs beyond
  // ASCII. Names repeat every 10 fighters and flags every 3, so a pair returns only after 30.
  static const char* names[] = {"Player", "Иван", "Zoë", "Кира", "Mateo", "Łukasz", "Алёна", "Jürgen", "Sofía", "Дмитрий"};
  static const std::vector<Color> flags[] = {{{1, 1, 1, 1}, {0, 0.22f, 0.65f, 1}, {0.84f, 0.16f, 0.18f, 1}},
                                             {{0, 0, 0, 1}, {0.87f, 0, 0, 1}, {1, 0.8f, 0, 1}},
                                             {{0, 0.34f, 0.72f, 1}, {1, 0.84f, 0, 1}}};
  auto* tag = root->AddComponent<engine::NameTag>();
  tag->SetText(names[index % 10]);
  tag->SetFlagBands(flags[index % 3]);
}

// The index picks mesh, material and lift together, so the three tables must keep the same order
// and length. Crates are 0, 4, 8 and so on.
void BuildObstacle(engine::Scene& scene, int index, glm::vec3 position) {
  static const engine::MeshPtr crate = engine::Mesh::Create(mb::Box(glm::vec3(1.0f)), "Crate");
  static const engine::MeshPtr barrel = engine::Mesh::Create(mb::Cylinder(0.45f, 1.1f, 12), "Barrel");
  static const engine::MeshPtr rock = engine::Mesh::Create(mb::IcoSphere(0.7f, 1), "Rock");
  static const engine::MeshPtr cone = engine::Mesh::Create(mb::Cone(0.5f, 1.4f, 10), "Cone");
  static const auto crateColor = Material::Create("Crate", {0.75f, 0.5f, 0.25f, 1});
  static const auto barrelColor = Material::Create("Barrel", {0.7f, 0.2f, 0.15f, 1});
  static const auto rockColor = Material::Create("Rock", {0.55f, 0.55f, 0.6f, 1});
  static const auto coneColor = Material::Create("Cone", {0.95f, 0.55f, 0.1f, 1});
  const engine::MeshPtr meshes[] = {crate, barrel, rock, cone};
  const engine::MaterialPtr materials[] = {crateColor, barrelColor, rockColor, coneColor};
  // Crate and barrel are raised by half their height to rest on the ground. The rock's centre is
  // raised by only half its 0.7 radius, which leaves its lower part buried.
  const float lift[] = {0.5f, 0.55f, 0.35f, 0.0f};
  GameObject* object = scene.CreateObject("Obstacle" + std::to_string(index));
  object->GetTransform().SetPosition(position + glm::vec3(0, lift[index % 4], 0));
  // Steps of 37 degrees give neighbouring obstacles different headings: index 4, the second crate,
  // is turned by 148 degrees.
  object->GetTransform().SetEulerAngles({0, static_cast<float>(index * 37), 0});
  auto* renderer = object->AddComponent<MeshRenderer>(meshes[index % 4], materials[index % 4]);
  renderer->SetNavigationRole(MeshRenderer::NavigationRole::Obstacle);
}

// Even effects are red and alpha blended, odd ones yellow and additive, so a count of two covers
// both blend modes. Each parity has one fixed position, so further effects pile up on the first
// two and add overdraw.
void BuildEffects(engine::Scene& scene, int count) {
  for (int i = 0; i < count; ++i) {
    engine::ParticleSystemDef def;
    def.looping = true;
    def.duration = 1.0f;
    def.rateOverTime = 40;
    // The burst comes on top of the steady rate, so a one-second loop emits about 60 particles.
    // Lifetimes reach 1.2 seconds, so some outlive the loop that emitted them.
    def.bursts = {{0, 20}};
    def.startLifetime = {0.6f, 1.2f};
    def.startSpeed = {2, 4};
    def.startSize = {0.15f, 0.35f};
    def.gravityModifier = 0.5f;
    def.shape = engine::ParticleShape::Cone;
    def.coneAngleDegrees = 30;
    def.startColorMin = i % 2 ? Color{1, 0.85f, 0.2f, 1} : Color{0.85f, 0.05f, 0.05f, 1};
    def.startColorMax = i % 2 ? Color{1, 1, 0.6f, 1} : Color{1, 0.2f, 0.2f, 1};
    def.blend = i % 2 ? engine::ParticleBlend::Additive : engine::ParticleBlend::Alpha;
    GameObject* effect = scene.CreateObject("Effect" + std::to_string(i));
    effect->GetTransform().SetPosition({i % 2 ? 3.0f : -3.0f, 0.5f, 1.5f});
    effect->AddComponent<engine::ParticleSystem>(def);
  }
}

}  // namespace

void BuildRenderLevel(engine::Scene& scene, const RenderLevelDef& def) {
  engine::Environment environment;
  environment.skyTop = {0.3f, 0.55f, 0.95f, 1};
  environment.skyHorizon = {0.8f, 0.9f, 1.0f, 1};
  // Fog takes the horizon colour so that distant geometry fades into the sky without a visible
  // edge.
  environment.fogColor = environment.skyHorizon;
  scene.System<engine::RenderSettings>().SetEnvironment(environment);

  GameObject* sun = scene.CreateObject("Sun");
  sun->GetTransform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<engine::Light>();

  // Profiles are pairs of radius and height. The two parts meet at radius 1 and height -0.6, so
  // moving that point in one profile alone would open a seam.
  static const engine::MeshPtr island = [] {
    engine::MeshData top = mb::Lathe({{1.0f, -0.6f}, {1.0f, 0.0f}, {0.0f, 0.0f}}, 48);
    engine::MeshData rockBase = mb::Lathe({{0.0f, -3.0f}, {0.82f, -1.4f}, {1.0f, -0.6f}}, 48);
    return engine::Mesh::Create(std::vector<engine::MeshData>{top, rockBase}, "Island");
  }();
  GameObject* ground = scene.CreateObject("Island");
  // Only x and z are scaled, so the cliff keeps its depth of 3 at any island radius.
  ground->GetTransform().SetLocalScale({def.islandRadius, 1, def.islandRadius});
  auto* groundRenderer = ground->AddComponent<MeshRenderer>();
  groundRenderer->SetMesh(island);
  // The materials follow the order of the mesh parts: grass for the top, cliff for the rock base.
  groundRenderer->SetSharedMaterials(
      {Material::Create("Grass", {0.35f, 0.75f, 0.3f, 1}), Material::Create("Cliff", {0.6f, 0.5f, 0.4f, 1})});
  groundRenderer->SetCastShadows(false);
  groundRenderer->SetNavigationRole(MeshRenderer::NavigationRole::Ground);

  for (int i = 0; i < def.fighters; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(std::max(def.fighters, 1));
    // Fighter 0 stands at the centre; the others take radii of 0.25 to 0.40 of the island, moved
    // by 2 in z. With radius 15 and ten fighters, fighter 3 has r = 6 at 108 degrees and lands
    // near (-1.85, 0, 7.71).
    const float r = i == 0 ? 0.0f : def.islandRadius * (0.25f + 0.05f * static_cast<float>(i % 4));
    BuildFighter(scene, i, {r * std::cos(angle), 0, r * std::sin(angle) + (i == 0 ? 0.0f : 2.0f)},
                 static_cast<float>(i * 40 + 180));
  }
  for (int i = 0; i < def.obstacles; ++i) {
    // A step of 2.4 radians, about 137.5 degrees, keeps successive obstacles from lining up in
    // spokes. Radii cycle through five rings, from 4.5 to 11.7 on an island of radius 15.
    const float angle = 2.4f * static_cast<float>(i);
    const float r = def.islandRadius * (0.3f + 0.6f * static_cast<float>(i % 5) / 5.0f);
    BuildObstacle(scene, i, {r * std::cos(angle), 0, r * std::sin(angle)});
  }
  BuildEffects(scene, def.particleSystems);
  // Tags are switched off after the build instead of being left out, so levels with and without
  // them contain the same objects.
  if (!def.nameTags) {
    for (engine::NameTag* tag : [&] {
           std::vector<engine::NameTag*> tags;
           scene.FindObjectsOfType(tags, true);
           return tags;
         }()) {
      tag->SetEnabled(false);
    }
  }

  GameObject* camera = scene.CreateObject("Main Camera");
  camera->GetTransform().SetPosition({0, 6.6f * 1.2f, -6.56f * 1.2f});
  camera->GetTransform().SetEulerAngles({20, 0, 0});
  camera->AddComponent<engine::Camera>();
}

// Commands are appended with backgrounds ahead of the icons and labels that lie on them; keep that
// order when adding elements.
engine::UiDrawList MakeHudList(glm::vec2 size) {
  using engine::UiDrawCommand;
  using engine::UiQuadCommand;
  using engine::UiShape;
  using engine::UiTextCommand;
  engine::UiDrawList list;
  // Appends one quad command and returns a pointer into the list so the caller can set rarer
  // fields. Use it before the next append, which may move the commands and leave it dangling.
  auto quad = [&](engine::UiRect rect, Color color, UiShape shape = UiShape::Rect, const char* sprite = "", float radius = 0) {
    UiDrawCommand command;
    UiQuadCommand q;
    q.rect = rect;
    q.color = color;
    q.shape = shape;
    q.sprite = sprite;
    q.cornerRadius = radius;
    command.quad = q;
    list.commands.push_back(command);
    return &*list.commands.back().quad;
  };
  // Works like `quad` with the same short-lived pointer. The text starts as a single run; callers
  // can append more for mixed colours.
  auto text = [&](engine::UiRect rect, std::string value, float fontSize, engine::UiTextAlign align, Color color = {1, 1, 1, 1},
                  bool bold = false) {
    UiDrawCommand command;
    UiTextCommand t;
    t.rect = rect;
    t.runs = {{std::move(value), color, bold}};
    t.fontSize = fontSize;
    t.align = align;
    command.text = t;
    list.commands.push_back(command);
    return &*list.commands.back().text;
  };
  // Sizes are in units of 1/540 of the width, so a 1080 pixel window gives s = 2. Height does not
  // affect scale; it only anchors the lower elements, which are measured up from the bottom edge.
  const float w = size.x, s = size.x / 540.0f;
  // Top bar: coins, level, kills.
  quad({{10 * s, 10 * s}, {w - 10 * s, 70 * s}}, {0, 0, 0, 0.35f}, UiShape::RoundedRect, "", 18 * s);
  quad({{20 * s, 18 * s}, {64 * s, 62 * s}}, {1, 1, 1, 1}, UiShape::Sprite, "coin");
  text({{70 * s, 15 * s}, {200 * s, 65 * s}}, "1 250", 30 * s, engine::UiTextAlign::MiddleLeft, {1, 0.9f, 0.3f, 1}, true);
  text({{w / 2 - 100 * s, 15 * s}, {w / 2 + 100 * s, 65 * s}}, "Уровень 7", 28 * s, engine::UiTextAlign::MiddleCenter);
  quad({{w - 170 * s, 18 * s}, {w - 126 * s, 62 * s}}, {1, 1, 1, 1}, UiShape::Sprite, "skull");
  text({{w - 120 * s, 15 * s}, {w - 20 * s, 65 * s}}, "3/9", 30 * s, engine::UiTextAlign::MiddleLeft, {1, 1, 1, 1}, true);
  // Progress bar.
  quad({{40 * s, 84 * s}, {w - 40 * s, 104 * s}}, {0, 0, 0, 0.4f}, UiShape::RoundedRect, "", 10 * s);
  // The fill has the same rectangle as its track and is cut by the fill amount: 0.35 of 460 units
  // shows 161.
  UiQuadCommand* fill = quad({{40 * s, 84 * s}, {w - 40 * s, 104 * s}}, {0.3f, 0.9f, 0.4f, 1}, UiShape::RoundedRect, "", 10 * s);
  fill->fillMethod = engine::UiFillMethod::Horizontal;
  fill->fillAmount = 0.35f;
  // A row of sprite icons.
  const char* sprites[] = {"star", "lock", "arrow", "circle", "crown", "heart", "check", "cross"};
  for (int i = 0; i < 8; ++i) {
    // Icons are 54 units wide at a pitch of 62, so the eighth ends at 512 and stays inside the 540
    // unit width.
    const float x = 24 * s + static_cast<float>(i) * 62 * s;
    quad({{x, 120 * s}, {x + 54 * s, 174 * s}}, {0.1f, 0.12f, 0.2f, 0.6f}, UiShape::RoundedRect, "", 12 * s);
    UiQuadCommand* icon = quad({{x + 7 * s, 127 * s}, {x + 47 * s, 167 * s}}, {1, 1, 1, 1}, UiShape::Sprite, sprites[i]);
    // One rotated sprite is enough to cover rotation among upright neighbours.
    if (i == 2) icon->rotationDegrees = 90;
  }
  // Radial timer.
  quad({{w - 110 * s, 190 * s}, {w - 20 * s, 280 * s}}, {0, 0, 0, 0.45f}, UiShape::Circle);
  // The dial sits 6 units inside its dark disc, and 0.7 of a full turn covers 252 degrees.
  UiQuadCommand* timer = quad({{w - 104 * s, 196 * s}, {w - 26 * s, 274 * s}}, {1, 0.8f, 0.2f, 1}, UiShape::Circle);
  timer->fillMethod = engine::UiFillMethod::Radial360;
  timer->fillAmount = 0.7f;
  text({{w - 110 * s, 190 * s}, {w - 20 * s, 280 * s}}, "12", 34 * s, engine::UiTextAlign::MiddleCenter, {1, 1, 1, 1}, true);
  // A clipped scroll list.
  const engine::UiRect clip{{20 * s, 200 * s}, {260 * s, 330 * s}};
  quad(clip, {0, 0, 0, 0.3f});
  const char* rows[] = {"Daily quests", "Убей 5 врагов", "Collect 100 coins", "Сломай 3 ящика", "Win twice"};
  for (int i = 0; i < 5; ++i) {
    const float y = 205 * s + static_cast<float>(i) * 36 * s;
    quad({{25 * s, y}, {255 * s, y + 32 * s}}, {0.2f, 0.3f, 0.5f, 0.8f}, UiShape::RoundedRect, "", 8 * s);
    // The clip belongs to a single command, so it is set after the quad and again after the text.
    list.commands.back().clip = clip;
    text({{35 * s, y}, {250 * s, y + 32 * s}}, rows[i], 20 * s, engine::UiTextAlign::MiddleLeft);
    list.commands.back().clip = clip;
  }
  // Bottom: a big button with wrapped, rich text and a hint.
  const float h = size.y;
  quad({{w / 2 - 150 * s, h - 190 * s}, {w / 2 + 150 * s, h - 110 * s}}, {0.1f, 0.75f, 0.3f, 1}, UiShape::RoundedRect, "",
       24 * s);
  UiTextCommand* play = text({{w / 2 - 150 * s, h - 190 * s}, {w / 2 + 150 * s, h - 110 * s}}, "PLAY ", 40 * s,
                             engine::UiTextAlign::MiddleCenter, {1, 1, 1, 1}, true);
  // The first run ends in a space, which separates it from this differently coloured one on the
  // same button.
  play->runs.push_back({"ИГРАТЬ", {1, 0.95f, 0.4f, 1}, true});
  UiTextCommand* hint = text({{30 * s, h - 100 * s}, {w - 30 * s, h - 20 * s}},
                             "Steer with the joystick; weapons swing when you stop. Управляй джойстиком — оружие бьёт само.",
                             22 * s, engine::UiTextAlign::MiddleCenter, {1, 1, 1, 0.9f});
  // The long bilingual hint may not fit its 480 by 80 unit box at the nominal font size in each
  // window.
  hint->autoShrink = true;
  // A tab bar of four buttons.
  const char* tabs[] = {"Shop", "Скины", "Wheel", "Задания"};
  const char* tabIcons[] = {"coin", "star", "circle", "check"};
  for (int i = 0; i < 4; ++i) {
    // Four tabs of 117 units at a pitch of 127 end at 518, leaving about the same margin on both
    // sides.
    const float x = 20 * s + static_cast<float>(i) * 127 * s;
    quad({{x, h - 420 * s}, {x + 117 * s, h - 350 * s}}, {0.15f, 0.2f, 0.35f, 0.85f}, UiShape::RoundedRect, "", 14 * s);
    quad({{x + 6 * s, h - 412 * s}, {x + 34 * s, h - 384 * s}}, {1, 1, 1, 1}, UiShape::Sprite, tabIcons[i]);
    text({{x + 4 * s, h - 385 * s}, {x + 113 * s, h - 352 * s}}, tabs[i], 20 * s, engine::UiTextAlign::MiddleCenter);
  }
  // Both circles share a centre 270 units above the bottom, so move them together.
  quad({{w / 2 - 60 * s, h - 330 * s}, {w / 2 + 60 * s, h - 210 * s}}, {1, 1, 1, 0.25f}, UiShape::Circle);
  quad({{w / 2 - 25 * s, h - 295 * s}, {w / 2 + 25 * s, h - 245 * s}}, {1, 1, 1, 0.7f}, UiShape::Circle);
  return list;
}

}  // namespace test
