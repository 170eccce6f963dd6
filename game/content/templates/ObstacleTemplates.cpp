/*
 * Builds the arena's breakable obstacles, the box, the bomb and the coins from primitive meshes,
 * and registers a builder for each under a template name. RegisterObstacleTemplates walks the
 * static tables and stores lambdas that refer back into them, so the tables must outlive the
 * registrations. When a breakable's builder runs, it makes a root, lets the kind's model function
 * hang parts under a child node, adds collider and nav obstacle, and last hands those pointers to
 * the game component through SetParts. Meshes and materials are fetched by string key, so equal
 * keys must mean equal shapes and colours.
 */
#include "game/content/templates/ObstacleTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/arena/obstacles/BombIndicator.h"
#include "game/arena/obstacles/BoxObstacle.h"
#include "game/arena/obstacles/CoinSpin.h"
#include "game/arena/obstacles/WorldObstacleBomb.h"
#include "game/arena/obstacles/WorldObstacleMoney.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

namespace mb = engine::MeshBuilders;
using engine::Color;

// How a kind looks: its model parts under `visual`, in its two colours.
using ModelBuilder = std::function<void(engine::Transform& visual, const std::string& key, Color main, Color accent)>;

// The upright cylinder a kind occupies, standing on the ground. BuildBreakable gives the same two
// numbers to the collider and to the nav obstacle, so physics and path finding agree. Nothing
// measures the model, so a change to a model's size needs its footprint changed by hand.
struct Footprint {
  float radius;
  float height;
};

// One row of the Kinds table. The model function is shared between rows and the colours set them
// apart: Candy_Gift is the Crate model in blue and yellow. The main colour also tints the debris.
struct ObstacleKind {
  const char* name;  // the template's name
  Footprint footprint;
  ModelBuilder model;
  Color main;
  Color accent;
  // Bounds handed to the coin drop. A row that leaves them out passes 0 and 1; a maxCoins of 0
  // gives the kind no drop entry at all.
  int minCoins = 0;
  int maxCoins = 1;
};

// The key starts with the kind's name, not the model's, so Meadow_Crate_Main and Desert_Crate_Main
// stay separate materials although both kinds use the same crate meshes.
engine::MaterialPtr Mat(const std::string& key, const char* part, Color color) { return SharedMaterial(key + "_" + part, color); }

// The key names a shape without its kind, so kinds with the same model ask for one mesh. Builders
// therefore must not depend on the kind, and a new shape needs a key of its own.
engine::MeshPtr Shared(const std::string& key, const std::function<engine::MeshData()>& build) {
  return SharedMesh("Obstacle_" + key, build);
}

// ---- Models (pivot on the ground, about a metre across) ----

void Crate(engine::Transform& v, const std::string& k, Color main, Color accent) {
  // Boxes are placed by their centre: 0.9 high at y 0.45 stands on the ground. The planks are 0.96
  // wide, so they stick out 0.03 on each side and do not share a plane with the box.
  AddPart(&v, "Box", Shared("Crate", [] { return mb::Box({0.9f, 0.9f, 0.9f}); }), Mat(k, "Main", main), {0, 0.45f, 0});
  const auto plank = Shared("CratePlank", [] { return mb::Box({0.96f, 0.14f, 0.96f}); });
  AddPart(&v, "BandLow", plank, Mat(k, "Accent", accent), {0, 0.12f, 0});
  AddPart(&v, "BandHigh", plank, Mat(k, "Accent", accent), {0, 0.78f, 0});
}

void Barrel(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Body",
          Shared("Barrel",
                 [] {
                   // Profile points are (radius, height) from the bottom up; the last one at
                   // radius 0 closes the lid. The underside stays open, as it rests on the ground.
                   return mb::Lathe({{0.32f, 0}, {0.42f, 0.5f}, {0.32f, 1.0f}, {0, 1.0f}}, 14);
                 }),
          Mat(k, "Main", main));
  // The barrel bulges evenly about its middle, so one hoop fits both heights: at 0.22 and at 0.78
  // the wall's radius is 0.364, inside the hoop's tube, which spans 0.355 to 0.425.
  const auto hoop = Shared("BarrelHoop", [] { return mb::Torus(0.39f, 0.035f, 18, 6); });
  AddPart(&v, "HoopLow", hoop, Mat(k, "Accent", accent), {0, 0.22f, 0});
  AddPart(&v, "HoopHigh", hoop, Mat(k, "Accent", accent), {0, 0.78f, 0});
}

void Rock(engine::Transform& v, const std::string& k, Color main, Color accent) {
  const auto rock = Shared("Rock", [] { return mb::IcoSphere(0.55f, 1); });
  engine::GameObject* big = AddPart(&v, "Big", rock, Mat(k, "Main", main), {0, 0.35f, 0}, {10, 30, 5});
  // Flattened to 0.75, the stone is about 0.41 from centre to bottom but sits at 0.35, so it sinks
  // a little into the ground and never shows a gap under its round side.
  big->GetTransform().SetLocalScale({1.0f, 0.75f, 0.9f});
  engine::GameObject* small = AddPart(&v, "Small", rock, Mat(k, "Accent", accent), {0.42f, 0.15f, 0.2f}, {0, 70, 20});
  small->GetTransform().SetLocalScale(glm::vec3(0.45f));
}

// Cylinders are placed by their centre and cones by their base. The trunk spans 0 to 0.8, the low
// crown 0.6 to 1.5, and the high one, at 0.72 scale, 1.05 to about 1.7, so each part overlaps the
// one below.
void Tree(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Trunk", Shared("Trunk", [] { return mb::Cylinder(0.14f, 0.8f, 8); }), Mat(k, "Accent", accent), {0, 0.4f, 0});
  const auto crown = Shared("Crown", [] { return mb::Cone(0.6f, 0.9f, 10); });
  AddPart(&v, "CrownLow", crown, Mat(k, "Main", main), {0, 0.6f, 0});
  engine::GameObject* top = AddPart(&v, "CrownHigh", crown, Mat(k, "Main", main), {0, 1.05f, 0});
  top->GetTransform().SetLocalScale(glm::vec3(0.72f));
}

void RoundTree(engine::Transform& v, const std::string& k, Color main, Color accent) {
  // Uses the same "Trunk" key as Tree, so the two cylinders must keep the same dimensions; give
  // one its own key before changing it.
  AddPart(&v, "Trunk", Shared("Trunk", [] { return mb::Cylinder(0.14f, 0.8f, 8); }), Mat(k, "Accent", accent), {0, 0.4f, 0});
  AddPart(&v, "Crown", Shared("RoundCrown", [] { return mb::IcoSphere(0.55f, 1); }), Mat(k, "Main", main), {0, 1.05f, 0});
}

void Bush(engine::Transform& v, const std::string& k, Color main, Color accent) {
  // One ball mesh serves all three tufts. The lower two are centred below their 0.35 radius, so
  // they dip into the ground, and the scaled top one reaches 0.5 + 0.28 = 0.78, just under the 0.8
  // footprint.
  const auto ball = Shared("Bush", [] { return mb::IcoSphere(0.35f, 1); });
  AddPart(&v, "Left", ball, Mat(k, "Main", main), {-0.22f, 0.3f, 0});
  AddPart(&v, "Right", ball, Mat(k, "Main", main), {0.24f, 0.26f, 0.08f});
  engine::GameObject* top = AddPart(&v, "Top", ball, Mat(k, "Accent", accent), {0, 0.5f, -0.05f});
  top->GetTransform().SetLocalScale(glm::vec3(0.8f));
}

void Column(engine::Transform& v, const std::string& k, Color main, Color accent) {
  const auto slab = Shared("ColumnSlab", [] { return mb::Box({0.8f, 0.16f, 0.8f}); });
  AddPart(&v, "Base", slab, Mat(k, "Accent", accent), {0, 0.08f, 0});
  // The pieces stack without gaps: base 0 to 0.16, shaft 0.16 to 1.36, cap 1.36 to 1.52. A change
  // to one height has to move everything above it.
  AddPart(&v, "Shaft", Shared("ColumnShaft", [] { return mb::Cylinder(0.28f, 1.2f, 10); }), Mat(k, "Main", main), {0, 0.76f, 0});
  AddPart(&v, "Cap", slab, Mat(k, "Accent", accent), {0, 1.44f, 0});
}

void Vase(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Body",
          Shared("Vase",
                 [] {
                   return mb::Lathe({{0.18f, 0}, {0.4f, 0.35f}, {0.3f, 0.75f}, {0.14f, 0.9f}, {0.2f, 1.0f}, {0, 1.0f}}, 16);
                 }),
          Mat(k, "Main", main));
  // At height 0.4 the vase's wall has a radius of about 0.39, the same as the ring, so half of the
  // tube shows outside. Reshaping the profile there would hide the band or leave it floating.
  AddPart(&v, "Band", Shared("VaseBand", [] { return mb::Torus(0.39f, 0.03f, 18, 6); }), Mat(k, "Accent", accent), {0, 0.4f, 0});
}

void Crystal(engine::Transform& v, const std::string& k, Color main, Color accent) {
  // Flat shading gives each face of the five-sided cone its own normals, so the crystal shows hard
  // facets. The pivot is at the base, so the scaled and tilted copies below stay rooted at ground
  // level while leaning outward.
  const auto spike = Shared("Crystal", [] { return mb::FlatShaded(mb::Cone(0.22f, 1.1f, 5)); });
  AddPart(&v, "Spike", spike, Mat(k, "Main", main));
  engine::GameObject* left = AddPart(&v, "Left", spike, Mat(k, "Accent", accent), {-0.22f, 0, 0.05f}, {0, 0, 25});
  left->GetTransform().SetLocalScale(glm::vec3(0.65f));
  engine::GameObject* right = AddPart(&v, "Right", spike, Mat(k, "Main", main), {0.2f, 0, -0.08f}, {-15, 0, -30});
  right->GetTransform().SetLocalScale(glm::vec3(0.55f));
}

void Snowman(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Low", Shared("SnowLow", [] { return mb::Sphere(0.4f, 14, 8); }), Mat(k, "Main", main), {0, 0.36f, 0});
  AddPart(&v, "High", Shared("SnowHigh", [] { return mb::Sphere(0.27f, 14, 8); }), Mat(k, "Main", main), {0, 0.92f, 0});
  // Turned 90 degrees about x, the cone points along +z. Its base at z 0.24 lies just inside the
  // head, whose surface is near 0.27 there, so no gap shows.
  AddPart(&v, "Nose", Shared("SnowNose", [] { return mb::Cone(0.05f, 0.22f, 6); }), Mat(k, "Accent", accent), {0, 0.95f, 0.24f},
          {90, 0, 0});
}

void Cactus(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Stem", Shared("CactusStem", [] { return mb::Capsule(0.2f, 1.3f, 10, 3); }), Mat(k, "Main", main), {0, 0.65f, 0});
  // An arm of radius 0.12 centred 0.28 from the axis reaches in to 0.16, inside the stem's 0.2,
  // which is what joins the two.
  const auto arm = Shared("CactusArm", [] { return mb::Capsule(0.12f, 0.55f, 8, 3); });
  AddPart(&v, "ArmL", arm, Mat(k, "Main", main), {-0.28f, 0.75f, 0});
  AddPart(&v, "ArmR", arm, Mat(k, "Main", main), {0.28f, 0.55f, 0});
  AddPart(&v, "Flower", Shared("CactusFlower", [] { return mb::Sphere(0.09f, 8, 5); }), Mat(k, "Accent", accent), {0, 1.32f, 0});
}

void Haystack(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Body", Shared("Hay", [] { return mb::Cylinder(0.5f, 0.6f, 14); }), Mat(k, "Main", main), {0, 0.3f, 0});
  AddPart(&v, "Top", Shared("HayTop", [] { return mb::Cone(0.52f, 0.5f, 14); }), Mat(k, "Accent", accent), {0, 0.6f, 0});
}

// The fence is thin, but its footprint is a cylinder of radius 0.55, half the rail's 1.1 length.
// It therefore blocks a round area in front and behind as well.
void Fence(engine::Transform& v, const std::string& k, Color main, Color accent) {
  const auto post = Shared("FencePost", [] { return mb::Box({0.14f, 0.8f, 0.14f}); });
  AddPart(&v, "PostL", post, Mat(k, "Main", main), {-0.45f, 0.4f, 0});
  AddPart(&v, "PostR", post, Mat(k, "Main", main), {0.45f, 0.4f, 0});
  const auto rail = Shared("FenceRail", [] { return mb::Box({1.1f, 0.12f, 0.08f}); });
  AddPart(&v, "RailLow", rail, Mat(k, "Accent", accent), {0, 0.3f, 0});
  AddPart(&v, "RailHigh", rail, Mat(k, "Accent", accent), {0, 0.62f, 0});
}

void IceBlock(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Block",
          Shared("Ice",
                 [] {
                   return mb::Box({0.85f, 0.75f, 0.85f});
                 }),
          Mat(k, "Main", main), {0, 0.375f, 0}, {0, 15, 0});
  // Spans 0.73 to 1.03, so it sinks 0.02 into the block, which ends at 0.75. The different turn
  // keeps the two from lining up.
  AddPart(&v, "Cap",
          Shared("IceCap",
                 [] {
                   return mb::Box({0.6f, 0.3f, 0.6f});
                 }),
          Mat(k, "Accent", accent), {0.05f, 0.88f, 0}, {0, 40, 0});
}

void Mushroom(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Stem", Shared("MushStem", [] { return mb::Cylinder(0.13f, 0.6f, 10); }), Mat(k, "Accent", accent), {0, 0.3f, 0});
  // The cap's profile starts at its outer edge, so it is open below; the stem ends at 0.6, 0.05
  // inside it. The top comes to 0.55 + 0.38 = 0.93, within the 0.95 footprint.
  AddPart(&v, "Cap",
          Shared("MushCap",
                 [] {
                   return mb::Lathe({{0.5f, 0}, {0.45f, 0.18f}, {0.25f, 0.34f}, {0, 0.38f}}, 16);
                 }),
          Mat(k, "Main", main), {0, 0.55f, 0});
}

void Cupcake(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Cup",
          Shared("Cup",
                 [] {
                   return mb::Lathe({{0.3f, 0}, {0.42f, 0.45f}, {0, 0.45f}}, 16);
                 }),
          Mat(k, "Accent", accent));
  // A whole sphere, whose lower part is hidden in the cup: at the cup's edge, height 0.45, it is
  // about 0.39 wide in radius against the cup's 0.42.
  AddPart(&v, "Cream", Shared("Cream", [] { return mb::Sphere(0.4f, 14, 8); }), Mat(k, "Main", main), {0, 0.55f, 0});
  // The cherry keeps its red whatever the kind's two colours are, hence a third material key.
  AddPart(&v, "Cherry", Shared("Cherry", [] { return mb::Sphere(0.1f, 10, 6); }), Mat(k, "Cherry", {0.85f, 0.1f, 0.2f, 1}),
          {0, 0.98f, 0});
}

void Gumdrop(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Drop",
          Shared("Gumdrop",
                 [] {
                   return mb::Lathe({{0.45f, 0}, {0.42f, 0.3f}, {0.25f, 0.62f}, {0, 0.7f}}, 16);
                 }),
          Mat(k, "Main", main));
  AddPart(&v, "Sugar", Shared("GumRing", [] { return mb::Torus(0.43f, 0.04f, 18, 6); }), Mat(k, "Accent", accent), {0, 0.04f, 0});
}

void Lollipop(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Stick", Shared("LolliStick", [] { return mb::Cylinder(0.05f, 1.0f, 8); }), Mat(k, "Accent", accent), {0, 0.5f, 0});
  // The disc is turned to stand upright, facing z. It spans 0.85 to 1.65, so the stick, ending at
  // 1.0, runs 0.15 into it.
  AddPart(&v, "Candy", Shared("LolliDisc", [] { return mb::Cylinder(0.4f, 0.12f, 20); }), Mat(k, "Main", main), {0, 1.25f, 0},
          {90, 0, 0});
}

void Stump(engine::Transform& v, const std::string& k, Color main, Color accent) {
  AddPart(&v, "Stump", Shared("Stump", [] { return mb::Cylinder(0.38f, 0.5f, 12); }), Mat(k, "Main", main), {0, 0.25f, 0});
  // Lifted 0.005 above the trunk's top at 0.5; at the same height the two surfaces would flicker
  // against each other.
  AddPart(&v, "Rings", Shared("StumpTop", [] { return mb::Disc(0.32f, 12); }), Mat(k, "Accent", accent), {0, 0.505f, 0});
}

// ---- Kinds per world look ----

constexpr Color C(float r, float g, float b) { return {r, g, b, 1}; }

// Row order carries meaning: registration takes the slot from the index modulo 8, so every look
// must keep exactly eight rows. One row inserted or removed would shift the type of every row
// after it. The list is built once and never changes, which keeps the references held by the
// template lambdas valid.
const std::vector<ObstacleKind>& Kinds() {
  static const std::vector<ObstacleKind> kinds = {
      // Meadow
      {"Meadow_Haystack", {0.5f, 1.1f}, Haystack, C(0.93f, 0.8f, 0.35f), C(0.85f, 0.7f, 0.25f)},
      {"Meadow_Fence", {0.55f, 0.8f}, Fence, C(0.6f, 0.42f, 0.25f), C(0.72f, 0.52f, 0.32f)},
      {"Meadow_Tree", {0.45f, 1.6f}, Tree, C(0.2f, 0.55f, 0.22f), C(0.45f, 0.3f, 0.18f)},
      {"Meadow_Bush", {0.5f, 0.8f}, Bush, C(0.3f, 0.62f, 0.25f), C(0.95f, 0.45f, 0.55f)},
      {"Meadow_Rock", {0.55f, 0.7f}, Rock, C(0.6f, 0.6f, 0.58f), C(0.5f, 0.5f, 0.48f)},
      {"Meadow_Crate", {0.55f, 0.9f}, Crate, C(0.72f, 0.5f, 0.28f), C(0.5f, 0.33f, 0.18f), 1, 2},
      {"Meadow_Barrel", {0.45f, 1.0f}, Barrel, C(0.6f, 0.38f, 0.2f), C(0.35f, 0.35f, 0.38f), 0, 2},
      {"Meadow_Stump", {0.4f, 0.5f}, Stump, C(0.5f, 0.34f, 0.2f), C(0.85f, 0.7f, 0.5f)},
      // Desert
      {"Desert_Cactus", {0.35f, 1.4f}, Cactus, C(0.3f, 0.6f, 0.3f), C(0.95f, 0.4f, 0.6f)},
      {"Desert_Urn", {0.4f, 1.0f}, Vase, C(0.8f, 0.45f, 0.25f), C(0.3f, 0.2f, 0.15f), 1, 2},
      {"Desert_Rock", {0.55f, 0.7f}, Rock, C(0.85f, 0.62f, 0.4f), C(0.75f, 0.52f, 0.32f)},
      {"Desert_Crate", {0.55f, 0.9f}, Crate, C(0.82f, 0.65f, 0.4f), C(0.6f, 0.42f, 0.25f), 1, 2},
      {"Desert_Barrel", {0.45f, 1.0f}, Barrel, C(0.7f, 0.45f, 0.25f), C(0.45f, 0.4f, 0.35f), 0, 2},
      {"Desert_Column", {0.4f, 1.5f}, Column, C(0.92f, 0.82f, 0.62f), C(0.8f, 0.68f, 0.48f)},
      {"Desert_Palm", {0.45f, 1.6f}, RoundTree, C(0.35f, 0.62f, 0.25f), C(0.62f, 0.45f, 0.28f)},
      {"Desert_Bush", {0.5f, 0.8f}, Bush, C(0.6f, 0.6f, 0.3f), C(0.7f, 0.68f, 0.35f)},
      // Snow
      {"Snow_IceBlock", {0.5f, 1.0f}, IceBlock, C(0.7f, 0.88f, 0.98f), C(0.85f, 0.95f, 1.0f)},
      {"Snow_Snowman", {0.4f, 1.2f}, Snowman, C(0.96f, 0.97f, 1.0f), C(1.0f, 0.55f, 0.15f)},
      {"Snow_Pine", {0.45f, 1.6f}, Tree, C(0.15f, 0.42f, 0.32f), C(0.4f, 0.28f, 0.2f)},
      {"Snow_Rock", {0.55f, 0.7f}, Rock, C(0.55f, 0.6f, 0.68f), C(0.92f, 0.95f, 1.0f)},
      {"Snow_Crate", {0.55f, 0.9f}, Crate, C(0.6f, 0.45f, 0.3f), C(0.9f, 0.93f, 0.97f), 1, 2},
      {"Snow_Barrel", {0.45f, 1.0f}, Barrel, C(0.5f, 0.35f, 0.25f), C(0.8f, 0.85f, 0.9f), 0, 2},
      {"Snow_Crystal", {0.4f, 1.1f}, Crystal, C(0.55f, 0.8f, 1.0f), C(0.8f, 0.92f, 1.0f)},
      {"Snow_Bush", {0.5f, 0.8f}, Bush, C(0.85f, 0.9f, 0.95f), C(0.3f, 0.5f, 0.4f)},
      // Volcano
      {"Volcano_Crystal", {0.4f, 1.1f}, Crystal, C(1.0f, 0.4f, 0.1f), C(1.0f, 0.75f, 0.2f), 1, 2},
      {"Volcano_Rock", {0.55f, 0.7f}, Rock, C(0.25f, 0.22f, 0.22f), C(0.9f, 0.3f, 0.1f)},
      {"Volcano_Column", {0.4f, 1.5f}, Column, C(0.3f, 0.28f, 0.3f), C(0.2f, 0.18f, 0.2f)},
      {"Volcano_Crate", {0.55f, 0.9f}, Crate, C(0.4f, 0.3f, 0.25f), C(0.75f, 0.3f, 0.1f), 1, 2},
      {"Volcano_Barrel", {0.45f, 1.0f}, Barrel, C(0.35f, 0.3f, 0.3f), C(0.9f, 0.45f, 0.1f), 0, 2},
      {"Volcano_Stump", {0.4f, 0.5f}, Stump, C(0.2f, 0.16f, 0.14f), C(0.95f, 0.4f, 0.1f)},
      {"Volcano_Urn", {0.4f, 1.0f}, Vase, C(0.45f, 0.2f, 0.15f), C(0.95f, 0.6f, 0.2f), 1, 2},
      {"Volcano_Mushroom", {0.5f, 0.95f}, Mushroom, C(0.6f, 0.2f, 0.15f), C(0.8f, 0.7f, 0.6f)},
      // Candy
      {"Candy_Cupcake", {0.45f, 1.1f}, Cupcake, C(1.0f, 0.75f, 0.85f), C(0.55f, 0.8f, 0.95f), 1, 2},
      {"Candy_Gumdrop", {0.45f, 0.7f}, Gumdrop, C(0.55f, 0.85f, 0.35f), C(1.0f, 1.0f, 1.0f)},
      {"Candy_Lollipop", {0.4f, 1.6f}, Lollipop, C(0.95f, 0.3f, 0.5f), C(0.98f, 0.95f, 0.9f)},
      {"Candy_Gift", {0.55f, 0.9f}, Crate, C(0.4f, 0.7f, 0.95f), C(1.0f, 0.85f, 0.3f), 1, 2},
      {"Candy_Jar", {0.45f, 1.0f}, Barrel, C(0.95f, 0.55f, 0.75f), C(1.0f, 1.0f, 1.0f), 0, 2},
      {"Candy_Mushroom", {0.5f, 0.95f}, Mushroom, C(0.9f, 0.35f, 0.65f), C(1.0f, 0.95f, 0.8f)},
      {"Candy_Cane", {0.4f, 1.5f}, Column, C(0.98f, 0.96f, 0.94f), C(0.95f, 0.2f, 0.3f)},
      {"Candy_Bonbon", {0.5f, 0.8f}, Bush, C(0.7f, 0.45f, 0.95f), C(1.0f, 0.7f, 0.3f)},
      // Common
      {"Obstacle_Crate", {0.55f, 0.9f}, Crate, C(0.72f, 0.5f, 0.28f), C(0.5f, 0.33f, 0.18f), 1, 2},
      {"Obstacle_Barrel", {0.45f, 1.0f}, Barrel, C(0.6f, 0.38f, 0.2f), C(0.35f, 0.35f, 0.38f), 0, 2},
      {"Obstacle_Vase", {0.4f, 1.0f}, Vase, C(0.3f, 0.45f, 0.8f), C(0.95f, 0.85f, 0.4f), 1, 2},
  };
  return kinds;
}

// ---- Effects ----

engine::GameObject* Debris(engine::Transform& root, Color color, float height) {
  // One burst of 28 pieces at the start, thrown up and out in the obstacle's colour, pulled down
  // by gravity and shrinking to half size. Pieces live up to 1 second, longer than the 0.4
  // duration.
  engine::ParticleSystemDef def;
  def.duration = 0.4f;
  def.bursts = {{0, 28}};
  def.startLifetime = {0.5f, 1.0f};
  def.startSpeed = {2.0f, 4.5f};
  def.startSize = {0.1f, 0.24f};
  def.startColorMin = color;
  // Up to a fifth brighter than the base, capped at 1 per channel: the haystack's (0.93, 0.8,
  // 0.35) becomes (1.0, 0.96, 0.42).
  def.startColorMax = {std::min(1.0f, color.r * 1.2f), std::min(1.0f, color.g * 1.2f), std::min(1.0f, color.b * 1.2f), 1};
  def.gravityModifier = 1.1f;
  def.shape = engine::ParticleShape::Hemisphere;
  def.shapeRadius = 0.35f;
  def.endSizeFactor = 0.5f;
  engine::GameObject* debris = AddNode(&root, "Debris", {0, height * 0.5f, 0});
  debris->AddComponent<engine::ParticleSystem>(def);
  // Stays off while the obstacle stands; the node is returned so the caller can pass it on as a
  // death effect.
  debris->SetActive(false);
  return debris;
}

// The speed grows with the radius, so a wider blast also looks wider: for 2.6 the sparks start at
// 3.9 to 7.8. Drag then slows them, and they swell to 1.6 times their size while additive blending
// makes overlaps glow.
engine::GameObject* Explosion(engine::Transform& root, float radius) {
  engine::ParticleSystemDef def;
  def.duration = 0.5f;
  def.bursts = {{0, 90}};
  def.startLifetime = {0.35f, 0.8f};
  def.startSpeed = {radius * 1.5f, radius * 3.0f};
  def.startSize = {0.25f, 0.6f};
  def.startColorMin = {1.0f, 0.35f, 0.05f, 1};
  def.startColorMax = {1.0f, 0.85f, 0.3f, 1};
  def.drag = 2.5f;
  def.shape = engine::ParticleShape::Sphere;
  def.shapeRadius = 0.3f;
  def.blend = engine::ParticleBlend::Additive;
  def.endSizeFactor = 1.6f;
  engine::GameObject* blast = AddNode(&root, "Explosion", {0, 0.5f, 0});
  blast->AddComponent<engine::ParticleSystem>(def);
  blast->SetActive(false);
  return blast;
}

// ---- Templates ----

engine::GameObject* BuildBreakable(engine::Transform* parent, const ObstacleKind& kind, TypeObject type) {
  engine::GameObject* root = engine::CreateGameObject(kind.name, parent);
  engine::Transform& t = root->GetTransform();
  // The model gets its own node so that it can be disabled while the root, with its components and
  // the debris, stays active.
  engine::GameObject* visual = AddNode(&t, "Model");
  kind.model(visual->GetTransform(), kind.name, kind.main, kind.accent);
  const Footprint& f = kind.footprint;
  // Centred at half the height, so the cylinder's bottom is at the root's ground level; the nav
  // obstacle below repeats the same numbers.
  auto* collider = root->AddComponent<engine::CylinderCollider>(f.radius, f.height, glm::vec3(0, f.height * 0.5f, 0));
  engine::ObstacleDef obstacleDef;
  obstacleDef.shape = engine::NavObstacleShape::Cylinder;
  obstacleDef.radius = f.radius;
  obstacleDef.height = f.height;
  obstacleDef.center = {0, f.height * 0.5f, 0};
  auto* navObstacle = root->AddComponent<engine::NavMeshObstacle>(obstacleDef);
  auto* obstacle = root->AddComponent<WorldObstacle>();
  std::vector<GenerateObjDestroy> drops;
  if (kind.maxCoins > 0) drops.emplace_back(kind.minCoins, kind.maxCoins, TypeObject::Money);
  // The component takes plain pointers, so collider, nav obstacle, model and debris have to exist
  // by now. The debris hangs from the root and not from the model, since disabling the model would
  // take a child effect with it.
  obstacle->SetParts({.destroyAudioClip = engine::AudioClips::Find(engine::clips::Break),
                      .collider = collider,
                      .navMeshObstacle = navObstacle,
                      .infoDamage = InfoDamage(type),
                      .deathEffects = {Debris(t, kind.main, f.height)},
                      .disableObjects = {visual},
                      .generatedObjects = std::move(drops)});
  return root;
}

// Borrows the crate's meshes and the crate's footprint numbers, but has its own component. It gets
// no nav obstacle, drops or death effect, and its parts hang directly from the root.
engine::GameObject* BuildBox(engine::Transform* parent) {
  engine::GameObject* root = engine::CreateGameObject("Obstacle_Box", parent);
  Crate(root->GetTransform(), "Obstacle_Box", C(0.85f, 0.72f, 0.45f), C(0.6f, 0.45f, 0.25f));
  auto* collider = root->AddComponent<engine::CylinderCollider>(0.55f, 0.9f, glm::vec3(0, 0.45f, 0));
  root->AddComponent<BoxObstacle>()->SetParts(collider, InfoDamage(TypeObject::Object_4));
  return root;
}

engine::GameObject* BuildBomb(engine::Transform* parent) {
  // Feeds both the damage radius and the explosion's spark speed, so the look follows the reach.
  constexpr float Radius = 2.6f;
  engine::GameObject* root = engine::CreateGameObject("Obstacle_Bomb", parent);
  engine::Transform& t = root->GetTransform();
  // The body's pivot is on the ground, so enlarging it grows the bomb upward and not into the
  // floor. Collider and blast marker belong to the root and keep their size.
  engine::GameObject* body = AddNode(&t, "Body");
  auto material = SharedMaterial(BombMaterialName, C(0.12f, 0.12f, 0.14f));
  engine::GameObject* ball = AddPart(&body->GetTransform(), "Ball", Shared("BombBall", [] { return mb::Sphere(0.42f, 16, 10); }),
                                     material, {0, 0.42f, 0});
  AddPart(&body->GetTransform(), "Cap", Shared("BombCap", [] { return mb::Cylinder(0.13f, 0.14f, 10); }),
          SharedMaterial("BombCap", C(0.55f, 0.5f, 0.45f)), {0, 0.86f, 0});
  AddPart(&body->GetTransform(), "Fuse", Shared("BombFuse", [] { return mb::Cylinder(0.03f, 0.22f, 6); }),
          SharedMaterial("BombFuse", C(0.85f, 0.75f, 0.5f)), {0.04f, 1.0f, 0}, {0, 0, -20});
  // Sits on the tip of the tilted fuse: half its 0.22 length, leaned 20 degrees, leads from (0.04,
  // 1.0) to about (0.08, 1.10). Moving or tilting the fuse means moving the spark.
  AddPart(&body->GetTransform(), "Spark", Shared("BombSpark", [] { return mb::Sphere(0.06f, 8, 5); }),
          SharedMaterial("BombSpark", C(1.0f, 0.8f, 0.3f), C(1.0f, 0.6f, 0.1f)), {0.08f, 1.11f, 0});

  engine::GameObject* marker = AddNode(&t, "BlastRadius", {0, 0.03f, 0});
  auto ringMaterial = SharedMaterial("BombRing", {1.0f, 0.25f, 0.15f, 0.85f});
  // The colour's alpha of 0.85 needs a material drawn as transparent; the same goes for the fill
  // below.
  ringMaterial->SetTransparent(true);
  auto fillMaterial = SharedMaterial("BombFill", {1.0f, 0.3f, 0.1f, 0.35f});
  fillMaterial->SetTransparent(true);
  // Ring and fill both have an outer radius of 1, so the scale set on either transform is its
  // radius in metres.
  engine::GameObject* back = AddPart(&marker->GetTransform(), "Ring",
                                     Shared("BombRingMesh", [] { return mb::Ring(0.93f, 1.0f, 40); }), ringMaterial);
  // The fill covers the ring's area too, so it is raised 0.004 to keep the two from flickering.
  engine::GameObject* fill = AddPart(&marker->GetTransform(), "Fill", Shared("BombFillMesh", [] { return mb::Disc(1.0f, 40); }),
                                     fillMaterial, {0, 0.004f, 0});
  for (engine::GameObject* part : {back, fill}) part->GetComponent<engine::MeshRenderer>()->SetDrawnWithGround(true);
  auto* indicator = marker->AddComponent<BombIndicator>();
  indicator->SetParts(0.2f, &back->GetTransform(), &fill->GetTransform());
  // Switched off only after the indicator has its parts, so the bomb starts with no blast marker
  // showing.
  marker->SetActive(false);

  auto* collider = root->AddComponent<engine::SphereCollider>(0.45f, glm::vec3(0, 0.42f, 0));
  engine::ObstacleDef obstacleDef;
  obstacleDef.shape = engine::NavObstacleShape::Cylinder;
  obstacleDef.radius = 0.45f;
  obstacleDef.height = 0.9f;
  obstacleDef.center = {0, 0.45f, 0};
  auto* navObstacle = root->AddComponent<engine::NavMeshObstacle>(obstacleDef);
  auto* bomb = root->AddComponent<WorldObstacleBomb>();
  bomb->SetParts({.destroyAudioClip = engine::AudioClips::Find(engine::clips::Explosion),
                  .collider = collider,
                  .navMeshObstacle = navObstacle,
                  .infoDamage = InfoDamage(TypeObject::Bomb),
                  .deathEffects = {Explosion(t, Radius)},
                  .disableObjects = {body},
                  .generatedObjects = {}});
  // The default colour repeats the one the material was made with above; change both together, or
  // the bomb will not return to the look it started with. Only the ball's renderer is handed over,
  // so cap, fuse and spark are not part of the colour change.
  bomb->SetBombParts({.bombTransform = &body->GetTransform(),
                      .needScaleActivate = glm::vec3(1.45f),
                      .radiusDamage = Radius,
                      .timerBomb = 1.5f,
                      .bombMaterial = BombMaterialName,
                      .meshRenderer = ball->GetComponent<engine::MeshRenderer>(),
                      .defaultColor = C(0.12f, 0.12f, 0.14f),
                      .defaultEmissionColor = C(0, 0, 0),
                      .activateColor = C(0.95f, 0.2f, 0.12f),
                      .activateEmissionColor = C(0.7f, 0.1f, 0.02f),
                      .bombIndicator = indicator});
  return root;
}

// One row per coin worth. The value makes the template name and the mesh and material keys, so it
// must be unique in the table.
struct CoinLook {
  int value;
  float radius;
  Color color;
};

// All gold, so a coin reads as a coin at a glance; the worth shows in the size.
constexpr CoinLook Coins[] = {{1, 0.26f, C(1.0f, 0.78f, 0.18f)},
                              {2, 0.29f, C(1.0f, 0.76f, 0.15f)},
                              {3, 0.32f, C(1.0f, 0.74f, 0.12f)},
                              {4, 0.35f, C(1.0f, 0.72f, 0.1f)},
                              {5, 0.38f, C(1.0f, 0.7f, 0.08f)}};

// A short burst without gravity, from the coin's own colour to a pale yellow. It starts inactive,
// like the other effects.
engine::GameObject* Sparkle(engine::Transform& root, Color color) {
  engine::ParticleSystemDef def;
  def.duration = 0.3f;
  def.bursts = {{0, 18}};
  def.startLifetime = {0.3f, 0.6f};
  def.startSpeed = {1.0f, 2.5f};
  def.startSize = {0.06f, 0.14f};
  def.startColorMin = color;
  def.startColorMax = C(1, 1, 0.85f);
  def.shape = engine::ParticleShape::Sphere;
  def.blend = engine::ParticleBlend::Additive;
  engine::GameObject* sparkle = AddNode(&root, "Sparkle", {0, 0.35f, 0});
  sparkle->AddComponent<engine::ParticleSystem>(def);
  sparkle->SetActive(false);
  return sparkle;
}

engine::GameObject* BuildCoin(engine::Transform* parent, const std::string& name, const CoinLook& look) {
  engine::GameObject* root = engine::CreateGameObject(name, parent);
  engine::Transform& t = root->GetTransform();
  // Spin and tilt live on separate nodes: this one turns, and its child holds the fixed 90 degree
  // tilt, so the turn cannot overwrite it.
  engine::GameObject* visual = AddNode(&t, "Model", {0, 0.35f, 0});
  visual->AddComponent<CoinSpin>();
  // Standing on its edge, the face toward the spin's axis, so the turn shows face and rim.
  engine::GameObject* standing = AddNode(&visual->GetTransform(), "Standing", {0, look.radius * 0.3f, 0}, {90, 0, 0});
  // Built from the value and not from the template name, so Obstacle_Coin and Coin_1 ask for the
  // same meshes and materials.
  const std::string key = "Coin_" + std::to_string(look.value);
  const float r = look.radius;
  AddPart(&standing->GetTransform(), "Face", Shared(key, [r] { return mb::Cylinder(r * 0.86f, 0.06f, 24); }),
          SharedMaterial(key, look.color, {look.color.r * 0.45f, look.color.g * 0.3f, 0, 1}));
  // The tube runs from 0.78 to 1.02 of the radius and so covers the face's edge at 0.86. On the
  // smallest coin it is 0.0312 thick to each side against the face's 0.03, so a thicker face would
  // swallow the rim.
  AddPart(&standing->GetTransform(), "Rim", Shared(key + "Rim", [r] { return mb::Torus(r * 0.9f, r * 0.12f, 24, 8); }),
          SharedMaterial(key + "Rim", {look.color.r * 0.85f, look.color.g * 0.62f, look.color.b * 0.2f, 1}));
  // The same size for every coin, so a small one is as easy to pick up as a large one. As a
  // trigger it blocks nobody, and with no nav obstacle paths may lead straight through the coin.
  auto* trigger = root->AddComponent<engine::SphereCollider>(0.45f, glm::vec3(0, 0.35f, 0));
  trigger->SetIsTrigger(true);
  auto* coin = root->AddComponent<WorldObstacleMoney>();
  // The worth travels as the amount in InfoDamage. The sparkle hangs from the root, outside the
  // model that gets disabled.
  coin->SetParts({.destroyAudioClip = engine::AudioClips::Find(engine::clips::Coin),
                  .collider = trigger,
                  .infoDamage = InfoDamage(TypeObject::Money, static_cast<float>(look.value)),
                  .deathEffects = {Sparkle(t, look.color)},
                  .disableObjects = {visual},
                  .generatedObjects = {}});
  return root;
}

}  // namespace

// The one place that spells a coin's template name; 3 gives "Coin_3". Only values 1 to 5 are
// registered below, and the function does not check its argument.
std::string CoinTemplateName(int value) { return "Coin_" + std::to_string(value); }

// Must run before any of these names is asked for. It only stores builders; no object is made
// here.
void RegisterObstacleTemplates() {
  // Each look lists its kinds in slot order, Object_1 to Object_8; the common ones follow.
  const auto& kinds = Kinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Relies on Object_1 to Object_8 being consecutive in the enum. Desert_Urn is row 9, and 9 % 8
    // = 1 makes it Object_2; the three common kinds at rows 40 to 42 become Object_1 to Object_3.
    const auto type = static_cast<TypeObject>(static_cast<int>(TypeObject::Object_1) + static_cast<int>(i % 8));
    const ObstacleKind& kind = kinds[i];
    // Holds the row by reference, which is sound because Kinds() returns a static list, but copies
    // the type, a local of this loop pass.
    engine::Templates::Register(kind.name,
                                [&kind, type](engine::Transform* parent) { return BuildBreakable(parent, kind, type); });
  }
  engine::Templates::Register("Obstacle_Box", BuildBox);
  engine::Templates::Register("Obstacle_Bomb", BuildBomb);
  for (const CoinLook& look : Coins) {
    // The reference points into the constant Coins table and not at a loop copy, so it stays valid
    // after the loop.
    engine::Templates::Register(CoinTemplateName(look.value), [&look](engine::Transform* parent) {
      return BuildCoin(parent, CoinTemplateName(look.value), look);
    });
  }
  // A second name for the coin worth 1; only the root object's name differs from Coin_1.
  engine::Templates::Register("Obstacle_Coin",
                              [](engine::Transform* parent) { return BuildCoin(parent, "Obstacle_Coin", Coins[0]); });
}

}  // namespace game::content
