/*
 * Builds the melee weapons from a table whose rows give a shaft length, a head trigger, a size
 * factor and a function that adds the meshes. Registration stores one builder per row; running it
 * makes the nodes for grip, shaft and tip, lets the row's function fill them, then adds two
 * triggers and gives everything to WeaponMelee. The shaft starts 0.14 above the root and the tip
 * sits at its far end. The tip is not a child of the shaft, so stretching the shaft leaves the
 * head's proportions alone.
 */
#include "game/content/templates/WeaponTemplates.h"

#include <functional>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/arena/ArenaLayers.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/content/ModelParts.h"
#include "game/core/TriggerEventReceiver.h"

namespace game::content {

namespace {

namespace mb = engine::MeshBuilders;
using engine::Color;

// Where a weapon's meshes go: the grip under the root, the stretching part under the shaft (its
// length runs from y = 0 to y = length), the head under the tip (its base at the tip's origin).
struct WeaponNodes {
  // Parts under the root keep their size and place when the shaft is stretched.
  engine::Transform* root;
  engine::Transform* shaft;
  engine::Transform* tip;
};

// The length sets the tip's place, the shaft trigger and the reach given to the weapon, but the
// model functions repeat it as a literal. The two must change together: with a row of 0.9 and a
// blade still 0.75 long, the head would float 0.15 beyond the blade.
struct WeaponShape {
  TypeWeaponEnum type;
  const char* name;
  float length;          // of the shaft at size 1
  glm::vec3 tipTrigger;  // size of the head's trigger box, centred `tipTriggerY` above the tip
  float tipTriggerY;
  // Passed on to WeaponMelee unchanged; nothing is scaled by it while the weapon is built.
  float addKoefSizeWeapon;
  std::function<void(const WeaponNodes&)> model;
};

// The key has to tell shapes apart, including by size where a helper builds several sizes.
engine::MeshPtr Mesh(const std::string& key, const std::function<engine::MeshData()>& build) {
  return SharedMesh("Weapon" + key, build);
}

// Shifts the vertices and not the node, so a part's origin can stay at the shaft's start. A
// centred box 0.75 long, moved by half its length, runs from 0 to 0.75 and stretches away from the
// hand only. Scaling is applied before the shift.
engine::MeshData Moved(const engine::MeshData& mesh, const glm::vec3& offset, const glm::vec3& scale = glm::vec3(1)) {
  return mb::Transformed(mesh, glm::scale(glm::translate(glm::mat4(1), offset), scale));
}

// Used for round parts that need cheaper shapes for their shadow and for small sizes on screen.
RoundMeshes Round(const std::string& key, const RoundShape& shape, RoundDetail drawn, RoundDetail shadow, RoundDetail far) {
  return SharedRoundMeshes("Weapon" + key, shape, drawn, shadow, far);
}

// Functions instead of ready materials, so nothing is requested while the program's globals are
// still being initialised. The names carry no weapon prefix, so a material added elsewhere as
// "Steel" or "Wood" would mean the same one.
const auto steel = [] { return SharedMaterial("Steel", {0.82f, 0.85f, 0.9f, 1}); };
const auto darkSteel = [] { return SharedMaterial("DarkSteel", {0.35f, 0.37f, 0.42f, 1}); };
const auto leather = [] { return SharedMaterial("Leather", {0.35f, 0.2f, 0.12f, 1}); };
const auto wood = [] { return SharedMaterial("Wood", {0.6f, 0.4f, 0.22f, 1}); };
const auto gold = [] { return SharedMaterial("Gold", {0.95f, 0.75f, 0.25f, 1}, {0.12f, 0.08f, 0, 1}); };

void Grip(const WeaponNodes& n, const engine::MaterialPtr& material, float length = 0.24f) {
  AddPart(n.root, "Grip", Mesh("Grip" + std::to_string(length), [=] { return mb::Cylinder(0.045f, length, 8); }), material,
          {0, 0, 0});
}

// Spans 0.10 to 0.16 in height and so hides the gap between the default grip's end at 0.12 and the
// shaft's start at 0.14.
void Guard(const WeaponNodes& n, const engine::MaterialPtr& material, float width) {
  AddPart(n.root, "Guard",
          Mesh("Guard" + std::to_string(width),
               [=] {
                 return mb::Box({width, 0.06f, 0.1f});
               }),
          material, {0, 0.13f, 0});
}

// The key is used as given, without the size in it, so every blade of other dimensions needs a key
// of its own.
void FlatBlade(const WeaponNodes& n, const char* key, float width, float length, const engine::MaterialPtr& material) {
  AddPart(n.shaft, "Blade", Mesh(key, [=] { return Moved(mb::Box({width, length, 0.03f}), {0, length / 2, 0}); }), material);
}

// The cone's base lies at the tip's origin, where the blade ends. As with the blade, the key does
// not include the size.
void PointTip(const WeaponNodes& n, const char* key, float width, float height, const engine::MaterialPtr& material) {
  AddPart(n.tip, "Point",
          Mesh(key,
               [=] {
                 return mb::FlatShaded(Moved(mb::Cone(width / 2, height, 4), {0, 0, 0}, {1, 1, 0.15f}));
               }),
          material, {0, 0, 0}, {0, 45, 0});
}

// Built once, on first use, and constant from then on, so references to its rows remain valid. The
// mesh functions in it run only when a weapon is built.
const std::vector<WeaponShape>& Shapes() {
  static const std::vector<WeaponShape> shapes = {
      {TypeWeaponEnum::SimpleSword,
       "SimpleSword",
       0.75f,
       {0.2f, 0.2f, 0.2f},
       0.08f,
       1.0f,
       [](const WeaponNodes& n) {
         Grip(n, leather());
         Guard(n, darkSteel(), 0.3f);
         FlatBlade(n, "SimpleBlade", 0.1f, 0.75f, steel());
         PointTip(n, "SimplePoint", 0.1f, 0.15f, steel());
       }},
      {TypeWeaponEnum::LongSword,
       "LongSword",
       1.05f,
       {0.16f, 0.22f, 0.16f},
       0.1f,
       0.9f,
       [](const WeaponNodes& n) {
         Grip(n, leather(), 0.34f);
         Guard(n, gold(), 0.42f);
         // The longer grip ends at -0.17, and the pommel, centred at -0.18 with radius 0.06,
         // closes over that end.
         AddRoundPart(n.root, "Pommel", Round("Pommel", SphereShape(0.06f), {10, 6}, {6, 3}, {6, 3}), gold(), {0, -0.18f, 0});
         FlatBlade(n, "LongBlade", 0.08f, 1.05f, steel());
         PointTip(n, "LongPoint", 0.08f, 0.2f, steel());
       }},
      {TypeWeaponEnum::Machete,
       "Machete",
       0.6f,
       {0.25f, 0.2f, 0.12f},
       0.06f,
       1.1f,
       [](const WeaponNodes& n) {
         Grip(n, SharedMaterial("BlackRubber", {0.12f, 0.12f, 0.13f, 1}));
         // Set off centre to leave room for the edge: the blade covers x from -0.055 to 0.115, and
         // the edge carries on from 0.11 to 0.14. The small overlap leaves no gap between them.
         AddPart(n.shaft, "Blade",
                 Mesh("MacheteBlade",
                      [] {
                        return Moved(mb::Box({0.17f, 0.6f, 0.025f}), {0.03f, 0.3f, 0});
                      }),
                 darkSteel());
         // Slightly thicker than the blade, 0.03 against 0.025, so where they overlap its faces
         // stand proud instead of flickering in the same plane.
         AddPart(n.shaft, "Edge",
                 Mesh("MacheteEdge",
                      [] {
                        return Moved(mb::Box({0.03f, 0.6f, 0.03f}), {0.125f, 0.3f, 0});
                      }),
                 steel());
         // The triangle's base runs from -0.055 to 0.14, the joint width of blade and edge, and
         // must follow if either changes. It is extruded lying flat, so -90 degrees stands it up
         // and an offset of half its thickness centres it on the blade.
         AddPart(n.tip, "Point",
                 Mesh("MachetePoint",
                      [] {
                        return mb::FlatShaded(mb::Extrude({{-0.055f, 0}, {0.14f, 0}, {0.14f, 0.2f}}, 0.025f));
                      }),
                 darkSteel(), {0, 0, 0.0125f}, {-90, 0, 0});
       }},
      {TypeWeaponEnum::Axe,
       "Axe",
       0.8f,
       {0.45f, 0.4f, 0.12f},
       0.05f,
       1.0f,
       [](const WeaponNodes& n) {
         Grip(n, wood(), 0.24f);
         AddPart(n.shaft, "Haft", Mesh("AxeHaft", [] { return Moved(mb::Cylinder(0.04f, 0.8f, 8), {0, 0.4f, 0}); }), wood());
         // The outline is lopsided on purpose of shape: a short butt at -0.05 and a cutting side
         // out to 0.34. It is stood up and centred like the machete's point, here by half of 0.05.
         AddPart(n.tip, "Head",
                 Mesh("AxeHead",
                      [] {
                        return mb::FlatShaded(mb::Extrude({{-0.05f, -0.1f},
                                                           {0.12f, -0.12f},
                                                           {0.3f, -0.22f},
                                                           {0.34f, 0},
                                                           {0.3f, 0.22f},
                                                           {0.12f, 0.12f},
                                                           {-0.05f, 0.1f}},
                                                          0.05f));
                      }),
                 darkSteel(), {0, 0.0f, 0.025f}, {-90, 0, 0});
         // A radius of 0.05 covers the end of the haft, which is 0.04 thick in radius.
         AddPart(n.tip, "Cap", Mesh("AxeCap", [] { return mb::Sphere(0.05f, 8, 5); }), steel(), {0, 0.02f, 0});
       }},
      {TypeWeaponEnum::Lightsaber,
       "Lightsaber",
       1.0f,
       {0.14f, 0.14f, 0.14f},
       0.03f,
       0.9f,
       [](const WeaponNodes& n) {
         Grip(n, darkSteel(), 0.28f);
         // Sits from 0.09 to 0.15 and so covers the place where the grip ends and the beam begins,
         // both at 0.14.
         AddPart(n.root, "Emitter", Mesh("SaberEmitter", [] { return mb::Cylinder(0.055f, 0.06f, 10); }), steel(), {0, 0.12f, 0});
         const auto glow = SharedMaterial("SaberGlow", {0.5f, 0.9f, 1.0f, 1}, {0.3f, 0.8f, 1.0f, 1});
         AddPart(n.shaft, "Beam", Mesh("SaberBeam", [] { return Moved(mb::Cylinder(0.04f, 1.0f, 10), {0, 0.5f, 0}); }), glow);
         // Same radius as the beam and centred on its end, so the beam finishes in a half round.
         // It hangs on the tip, so stretching the beam does not make it oval.
         AddRoundPart(n.tip, "BeamEnd", Round("SaberEnd", SphereShape(0.04f), {10, 6}, {6, 3}, {6, 3}), glow);
       }},
      {TypeWeaponEnum::IceCream,
       "IceCream",
       0.55f,
       {0.36f, 0.4f, 0.36f},
       0.12f,
       1.2f,
       [](const WeaponNodes& n) {
         const auto waffle = SharedMaterial("Waffle", {0.85f, 0.6f, 0.3f, 1});
         AddPart(n.shaft, "Cone",
                 Mesh("IceCone",
                      [] {
                        // The matrices apply from right to left: the cone is first turned upside
                        // down, then lifted by its height. That puts the point at y = 0, near the
                        // hand, and the wide rim at 0.55 under the scoops. Lifting before turning
                        // would send it below the hand.
                        return mb::FlatShaded(mb::Transformed(mb::Cone(0.14f, 0.55f, 8),
                                                              glm::translate(glm::mat4(1), {0, 0.55f, 0}) *
                                                                  glm::rotate(glm::mat4(1), glm::pi<float>(), {1, 0, 0})));
                      }),
                 waffle);
         const auto sphere = Mesh("Scoop", [] { return mb::Sphere(0.16f, 14, 9); });
         // The scoops have radius 0.16 and centres 0.18 apart, so they sink into each other by
         // 0.14, and the lower one dips 0.10 into the cone.
         AddPart(n.tip, "Scoop", sphere, SharedMaterial("Strawberry", {1.0f, 0.55f, 0.7f, 1}), {0, 0.06f, 0});
         AddPart(n.tip, "ScoopTop", sphere, SharedMaterial("Vanilla", {1.0f, 0.95f, 0.8f, 1}), {0, 0.24f, 0}, {0, 0, 0});
         AddPart(n.tip, "Cherry", Mesh("Cherry", [] { return mb::Sphere(0.05f, 8, 5); }),
                 SharedMaterial("Cherry", {0.85f, 0.05f, 0.1f, 1}), {0, 0.41f, 0});
       }},
      {TypeWeaponEnum::Lolipop,
       "Lolipop",
       0.7f,
       {0.5f, 0.5f, 0.12f},
       0.24f,
       1.1f,
       [](const WeaponNodes& n) {
         const auto stick = SharedMaterial("Stick", {0.97f, 0.97f, 0.95f, 1});
         AddPart(n.shaft, "Stick", Mesh("LolliStick", [] { return Moved(mb::Cylinder(0.025f, 0.7f, 8), {0, 0.35f, 0}); }), stick);
         // The disc is turned 90 degrees to face along Z. With its centre at 0.24 and radius 0.25
         // it reaches down to -0.01, just far enough to touch the stick.
         AddPart(n.tip, "Candy",
                 Mesh("LolliCandy",
                      [] {
                        return Moved(mb::Cylinder(0.25f, 0.06f, 24), {0, 0, 0});
                      }),
                 SharedMaterial("CandyPink", {1.0f, 0.35f, 0.6f, 1}), {0, 0.24f, 0}, {90, 0, 0});
         const auto swirl = SharedMaterial("CandyWhite", {1, 1, 1, 1});
         for (int i = 0; i < 3; ++i) {
           // Gives rings of 0.07, 0.13 and 0.19, within the candy's 0.25. The index in the mesh
           // key keeps the three sizes apart.
           const float radius = 0.07f + 0.06f * static_cast<float>(i);
           // Lying on the candy's face, the swirls would cast nothing outside its own shadow.
           AddPart(n.tip, "Swirl", Mesh("Swirl" + std::to_string(i), [=] { return mb::Torus(radius, 0.016f, 24, 6); }), swirl,
                   {0, 0.24f, 0}, {90, 0, 0})
               ->GetComponent<engine::MeshRenderer>()
               ->SetCastShadows(false);
         }
       }},
      {TypeWeaponEnum::Pan,
       "Pan",
       0.45f,
       {0.52f, 0.12f, 0.52f},
       0.24f,
       1.0f,
       [](const WeaponNodes& n) {
         const auto iron = SharedMaterial("CastIron", {0.16f, 0.16f, 0.18f, 1});
         Grip(n, SharedMaterial("PanHandle", {0.45f, 0.2f, 0.1f, 1}));
         AddPart(n.shaft, "Handle", Mesh("PanShaft", [] { return Moved(mb::Box({0.06f, 0.45f, 0.03f}), {0, 0.225f, 0}); }), iron);
         // Turned upright like the candy; its lower rim lies at -0.01, so it meets the handle's
         // end without a gap.
         AddPart(n.tip, "Pan",
                 Mesh("PanBody",
                      [] {
                        return Moved(mb::Cylinder(0.26f, 0.05f, 24), {0, 0, 0});
                      }),
                 iron, {0, 0.25f, 0}, {90, 0, 0});
         // Moved 0.03 along Z, to the face of the pan, whose half thickness is 0.025, so the ring
         // rises as a lip on one side.
         AddRoundPart(n.tip, "Rim", Round("PanRim", TorusShape(0.26f, 0.025f), {24, 6}, {12, 4}, {16, 6}), darkSteel(),
                      {0, 0.25f, 0.03f}, {90, 0, 0});
       }},
      {TypeWeaponEnum::Guitar,
       "Guitar",
       0.7f,
       {0.5f, 0.6f, 0.16f},
       0.3f,
       1.0f,
       [](const WeaponNodes& n) {
         const auto red = SharedMaterial("GuitarRed", {0.85f, 0.15f, 0.12f, 1});
         AddPart(n.root, "Headstock", Mesh("GuitarHead", [] { return mb::Box({0.1f, 0.18f, 0.03f}); }), wood(), {0, -0.05f, 0});
         AddPart(n.shaft, "Neck",
                 Mesh("GuitarNeck",
                      [] {
                        return Moved(mb::Box({0.07f, 0.7f, 0.035f}), {0, 0.35f, 0});
                      }),
                 wood());
         // One flattened sphere serves both halves of the body. Its radius of 0.5 is halved by the
         // lower part's scale to 0.25 and brought to 0.19 by the upper's, and the two overlap
         // between 0.13 and 0.31.
         const RoundMeshes body = Round("GuitarBody",
                                        [](int segments, int rings) {
                                          return Moved(mb::Sphere(0.5f, segments, rings), {0, 0, 0}, {1, 1, 0.22f});
                                        },
                                        {16, 10}, {8, 5}, {12, 6});
         AddRoundPart(n.tip, "Lower", body, red, {0, 0.38f, 0})->GetTransform().SetLocalScale(glm::vec3(0.5f));
         AddRoundPart(n.tip, "Upper", body, red, {0, 0.12f, 0})->GetTransform().SetLocalScale(glm::vec3(0.38f));
         // The body is at most 0.055 deep in front, so at z = 0.06 the disc lies just clear of it.
         // A thicker body would swallow it.
         AddPart(n.tip, "SoundHole", Mesh("GuitarHole", [] { return mb::Disc(0.07f, 16); }),
                 SharedMaterial("GuitarHole", {0.08f, 0.05f, 0.04f, 1}), {0, 0.24f, 0.06f}, {90, 0, 0});
       }},
  };
  return shapes;
}

// The shaft's hit volume is the capsule inside its square cross-section: the physics tests a
// capsule against the fighters' capsules in closed form, where a box needs an iterative search,
// and every swinging blade in a crowd meets several fighters each step.
constexpr float ShaftTriggerRadius = 0.11f;

// A blade trigger on a node of its own, on the weapons' layer, reporting to the weapon.
template <class ColliderType, class... Shape>
void AddTrigger(engine::Transform* parent, const char* name, std::vector<engine::Collider*>& triggers, Shape&&... shape) {
  // A separate node lets the trigger have its own layer without moving the visible meshes to it.
  engine::GameObject* node = AddNode(parent, name);
  node->SetLayer(arena::WeaponLayer);
  auto* collider = node->AddComponent<ColliderType>(std::forward<Shape>(shape)...);
  collider->SetIsTrigger(true);
  // Placed on the same node as the collider whose contacts it is to receive.
  node->AddComponent<TriggerEventReceiver>();
  triggers.push_back(collider);
}

// The root's name repeats the template's. The nodes are made first because the model function and
// the triggers both hang on them.
engine::GameObject* BuildWeapon(engine::Transform* parent, const WeaponShape& shape) {
  engine::GameObject* root = engine::CreateGameObject(std::string("Weapon_") + shape.name, parent);
  engine::Transform* shaft = &AddNode(&root->GetTransform(), "Shaft", {0, 0.14f, 0})->GetTransform();
  // A child of the shaft, so it marks the shaft's true end under any stretch. With a shaft of 0.75
  // scaled by 1.5 it moves from 0.89 to 1.265 above the root, while the tip node stays at 0.89
  // until it is moved separately.
  engine::Transform* point = &AddNode(shaft, "TipPoint", {0, shape.length, 0})->GetTransform();
  engine::Transform* tip = &AddNode(&root->GetTransform(), "Tip", {0, 0.14f + shape.length, 0})->GetTransform();
  shape.model({&root->GetTransform(), shaft, tip});

  std::vector<engine::Collider*> triggers;
  // Centred at half the length so that it follows the shaft from its start, and parented to the
  // shaft so that it is stretched with it. The head's box hangs on the tip instead and keeps its
  // own size.
  AddTrigger<engine::CapsuleCollider>(shaft, "ShaftTrigger", triggers, ShaftTriggerRadius, shape.length,
                                      glm::vec3(0, shape.length / 2, 0));
  AddTrigger<engine::BoxCollider>(tip, "TipTrigger", triggers, shape.tipTrigger, glm::vec3(0, shape.tipTriggerY, 0));
  // The triggers are listed shaft first, head second, and both must be in the list before it is
  // handed over. The reach is the length at size 1.
  root->AddComponent<WeaponMelee>()->SetParts({.weaponTriggers = triggers,
                                               .baseMeleeTransform = shaft,
                                               .partEndMeleeTransform = tip,
                                               .pointEndMeleeTransform = point,
                                               .addDistance = shape.length,
                                               .addKoefSizeWeapon = shape.addKoefSizeWeapon});
  return root;
}

}  // namespace

// An unknown type gives an empty string. The prefix has to stay the same here, at registration and
// in the root's name.
std::string WeaponTemplateName(TypeWeaponEnum type) {
  for (const WeaponShape& shape : Shapes()) {
    if (shape.type == type) return std::string("Weapon_") + shape.name;
  }
  return {};
}

// Each builder refers to its row in the static table, so it stays usable long after this loop has
// ended.
void RegisterWeaponTemplates() {
  for (const WeaponShape& shape : Shapes()) {
    engine::Templates::Register(std::string("Weapon_") + shape.name,
                                [&shape](engine::Transform* parent) { return BuildWeapon(parent, shape); });
  }
}

}  // namespace game::content
