/*
 * Builds each outfit from code: a table row gives its name, two colours and a function that hangs
 * its accessory on the body. Registration stores one builder per row, and nothing is modelled
 * until a template is asked for. The builder makes the same body pieces for every outfit, paired
 * with bone names, then runs the row's accessory function on the head, body and hips pieces. It
 * adds the loose chunks last and hands the whole set to the Skin component. Meshes and materials
 * are shared by name, so a name must stand for one shape or one colour.
 */
#include "game/content/templates/SkinTemplates.h"

#include <functional>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/fighter/Skin.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

namespace mb = engine::MeshBuilders;
using engine::Color;

// The pieces an accessory hangs on, by bone.
struct BodyPieces {
  // These are the nodes BuildSkin makes for its pieces, so accessory positions are measured from
  // the piece's own origin and the accessory moves with it.
  engine::Transform* head;
  engine::Transform* body;
  engine::Transform* hips;
};

// The name goes into the template name and into the names of the cloth and shoe materials. Two
// rows with one name would collide in all of these.
struct SkinLook {
  TypeSkinEnum type;
  const char* name;
  Color cloth;  // shorts and sleeves
  Color shoes;
  // Adds the accessory's rigid parts; returns their renderers.
  std::function<std::vector<engine::MeshRenderer*>(const BodyPieces&, const std::string& prefix)> accessory;
};

// The prefix keeps these keys apart from the weapons' meshes. Within the outfits a key must still
// be unique per shape: the police visor is "Visor", so the helmet's differently sized one is
// "TrooperVisor".
engine::MeshPtr Mesh(const std::string& key, const std::function<engine::MeshData()>& build) {
  return SharedMesh("Skin" + key, build);
}

// Scales first and shifts afterwards, so the offset is not scaled: with scale 2 and offset 0.3 a
// point at 0.1 lands at 0.5, not 0.8.
engine::MeshData Moved(const engine::MeshData& mesh, const glm::vec3& offset, const glm::vec3& scale = glm::vec3(1)) {
  return mb::Transformed(mesh, glm::scale(glm::translate(glm::mat4(1), offset), scale));
}

// Angles are in degrees. The renderer is returned rather than the node, because the accessory
// functions have to list renderers.
engine::MeshRenderer* Piece(engine::Transform* parent, const char* name, const engine::MeshPtr& mesh,
                            const engine::MaterialPtr& material, glm::vec3 position = {}, glm::vec3 euler = {}) {
  return AddPart(parent, name, mesh, material, position, euler)->GetComponent<engine::MeshRenderer>();
}

// A round piece drawn at `drawn` detail, at `far` detail when small on screen, casting from a
// coarse stand-in of its own shape at `shadow` detail.
engine::MeshRenderer* RoundPiece(engine::Transform* parent, const char* name, const std::string& key, const RoundShape& shape,
                                 RoundDetail drawn, RoundDetail shadow, RoundDetail far, const engine::MaterialPtr& material,
                                 glm::vec3 position = {}, glm::vec3 euler = {}) {
  // Unlike AddPart, this call already gives back the renderer, so no component lookup follows.
  return AddRoundPart(parent, name, SharedRoundMeshes("Skin" + key, shape, drawn, shadow, far), material, position, euler);
}

// Asking again for a name is meant to give the same material, so a new colour needs a new name.
// The fighter-coloured material is not made here, since the prefix would change its name.
engine::MaterialPtr Paint(const std::string& name, const Color& color, const Color& glow = engine::Colors::Black) {
  return SharedMaterial("Skin" + name, color, glow);
}

// The skull has radius 0.27 and its centre at 0.22. At height 0.3 its cross-section is about
// 0.258, so a ring of 0.26 hugs it with roughly half the tube showing.
std::vector<engine::MeshRenderer*> Headband(const BodyPieces& p, const std::string&) {
  return {RoundPiece(p.head, "Headband", "Headband", TorusShape(0.26f, 0.035f), {20, 6}, {10, 4}, {14, 6},
                     Paint("Headband", {0.9f, 0.15f, 0.15f, 1}), {0, 0.3f, 0}, {-8, 0, 0})};
}

// The skull ends at 0.49, above the brim at 0.42. The hollow look of the hat comes from the cone,
// which starts at 0.43 and reaches 0.68, swallowing the top of the skull.
std::vector<engine::MeshRenderer*> BeachDude(const BodyPieces& p, const std::string&) {
  const auto straw = Paint("Straw", {0.95f, 0.82f, 0.45f, 1});
  const auto dark = Paint("Shades", {0.05f, 0.05f, 0.08f, 1});
  return {Piece(p.head, "HatBrim", Mesh("HatBrim", [] { return mb::Cylinder(0.45f, 0.03f, 20); }), straw, {0, 0.42f, 0}),
          Piece(p.head, "HatTop", Mesh("HatTop", [] { return mb::Cone(0.24f, 0.25f, 14); }), straw, {0, 0.43f, 0}),
          Piece(p.head, "Shades",
                Mesh("Shades",
                     [] {
                       return mb::Box({0.36f, 0.08f, 0.04f});
                     }),
                dark, {0, 0.27f, 0.25f})};
}

// The bowler's top is a full sphere reaching up to 0.69. The brim crosses it just below its
// middle, so the upper half reads as the dome.
std::vector<engine::MeshRenderer*> DeMorda(const BodyPieces& p, const std::string&) {
  const auto black = Paint("Mustache", {0.08f, 0.06f, 0.05f, 1});
  return {Piece(p.head, "Mustache",
                Mesh("Mustache",
                     [] {
                       return Moved(mb::Box({0.3f, 0.06f, 0.06f}), {}, {1, 1, 1});
                     }),
                black, {0, 0.14f, 0.26f}, {0, 0, 0}),
          Piece(p.head, "BowlerBrim", Mesh("BowlerBrim", [] { return mb::Cylinder(0.34f, 0.03f, 18); }), black, {0, 0.44f, 0}),
          RoundPiece(p.head, "BowlerTop", "BowlerTop", SphereShape(0.22f), {14, 8}, {8, 4}, {10, 5}, black, {0, 0.47f, 0})};
}

// The bolt's outline is extruded lying flat and turned -90 degrees to stand upright on the chest.
// The wings share one four-sided cone: a turn of +60 about Z tips its point towards -X, 30 degrees
// above level, and -60 mirrors that on the other side.
std::vector<engine::MeshRenderer*> Flush(const BodyPieces& p, const std::string&) {
  const auto bolt = Paint("Bolt", {1.0f, 0.85f, 0.1f, 1}, {0.4f, 0.3f, 0.0f, 1});
  const auto wing = Mesh("Wing", [] { return mb::FlatShaded(mb::Cone(0.06f, 0.22f, 4)); });
  return {Piece(p.body, "Bolt",
                Mesh("Bolt",
                     [] {
                       return mb::FlatShaded(mb::Extrude({{-0.05f, 0.14f},
                                                          {0.08f, 0.14f},
                                                          {0.0f, 0.02f},
                                                          {0.09f, 0.02f},
                                                          {-0.06f, -0.16f},
                                                          {0.0f, -0.03f},
                                                          {-0.08f, -0.03f}},
                                                         0.04f));
                     }),
                bolt, {0, 0.42f, 0.27f}, {-90, 0, 0}),
          Piece(p.head, "WingL", wing, bolt, {-0.26f, 0.3f, 0}, {0, 0, 60}),
          Piece(p.head, "WingR", wing, bolt, {0.26f, 0.3f, 0}, {0, 0, -60})};
}

// The hair sphere is bigger than the skull but set 0.05 back. Its front ends at z = 0.24 while the
// skull reaches 0.27, so the face stays out; at the back it covers the skull with 0.07 to spare.
// Moving it forward would bury the face.
std::vector<engine::MeshRenderer*> JohnWeek(const BodyPieces& p, const std::string&) {
  const auto hair = Paint("LongHair", {0.1f, 0.08f, 0.07f, 1});
  return {RoundPiece(p.head, "Hair", "LongHair",
                     [](int segments, int rings) {
                       // A stretched sphere is given as a builder function, so the drawn, shadow
                       // and far meshes get the same 1.1 stretch at their own detail.
                       return Moved(mb::Sphere(0.29f, segments, rings), {}, {1, 1.1f, 1});
                     },
                     {14, 8}, {8, 4}, {10, 5}, hair, {0, 0.25f, -0.05f}),
          Piece(p.head, "HairBack",
                Mesh("HairBack",
                     [] {
                       return mb::Box({0.44f, 0.32f, 0.1f});
                     }),
                hair, {0, 0.08f, -0.2f}),
          Piece(p.head, "Beard",
                Mesh("Beard",
                     [] {
                       return mb::Box({0.3f, 0.14f, 0.12f});
                     }),
                hair, {0, 0.06f, 0.2f}),
          Piece(p.body, "Tie",
                Mesh("Tie",
                     [] {
                       return mb::Box({0.06f, 0.3f, 0.02f});
                     }),
                Paint("Tie", {0.05f, 0.05f, 0.05f, 1}), {0, 0.45f, 0.28f})};
}

// The robe hangs on the hips, not on a leg, so leg movement does not carry it along. Its cone has
// the hem at -0.62 and the point at 0.08, inside the pelvis.
std::vector<engine::MeshRenderer*> Monk(const BodyPieces& p, const std::string&) {
  const auto bead = Paint("Beads", {0.45f, 0.22f, 0.1f, 1});
  return {Piece(p.body, "Beads", Mesh("Beads", [] { return mb::Torus(0.24f, 0.04f, 16, 5); }), bead, {0, 0.62f, 0.05f},
                {20, 0, 0}),
          Piece(p.hips, "Robe", Mesh("Robe", [] { return mb::Cone(0.42f, 0.7f, 14); }), Paint("Robe", {0.95f, 0.55f, 0.1f, 1}),
                {0, -0.62f, 0})};
}

// The cap spans 0.36 to 0.50 and so just closes over the skull's top at 0.49; a lower or flatter
// cap would let it through. The badge is a six-sided disc turned 90 degrees so that its flat side
// faces forward.
std::vector<engine::MeshRenderer*> Police(const BodyPieces& p, const std::string&) {
  const auto navy = Paint("PoliceCap", {0.1f, 0.15f, 0.35f, 1});
  return {Piece(p.head, "Cap", Mesh("PoliceCap", [] { return mb::Cylinder(0.28f, 0.14f, 16); }), navy, {0, 0.43f, 0}),
          Piece(p.head, "Visor",
                Mesh("Visor",
                     [] {
                       return mb::Box({0.34f, 0.03f, 0.16f});
                     }),
                Paint("Visor", {0.05f, 0.05f, 0.06f, 1}), {0, 0.37f, 0.25f}),
          Piece(p.body, "Badge", Mesh("Badge", [] { return mb::FlatShaded(mb::Cylinder(0.06f, 0.02f, 6)); }),
                Paint("Badge", {0.95f, 0.8f, 0.3f, 1}, {0.2f, 0.15f, 0, 1}), {-0.12f, 0.5f, 0.27f}, {90, 0, 0})};
}

// The knot's cone is turned -120 degrees about X, which points it backwards and 30 degrees
// downwards, like a hanging end of cloth.
std::vector<engine::MeshRenderer*> Red(const BodyPieces& p, const std::string&) {
  const auto red = Paint("Bandana", {0.8f, 0.05f, 0.08f, 1});
  return {RoundPiece(p.head, "Bandana", "Bandana", TorusShape(0.27f, 0.05f), {20, 6}, {10, 4}, {14, 6}, red, {0, 0.3f, 0}),
          Piece(p.head, "Knot", Mesh("Knot", [] { return mb::FlatShaded(mb::Cone(0.07f, 0.25f, 4)); }), red, {0, 0.28f, -0.3f},
                {-120, 0, 0}),
          RoundPiece(p.body, "Scarf", "Scarf", TorusShape(0.22f, 0.06f), {16, 6}, {8, 4}, {12, 6}, red, {0, 0.68f, 0})};
}

// The helmet must enclose the head, which is still drawn beneath it. The skull reaches 0.29 from
// the helmet's centre and the eyes about 0.302, both within its radius of 0.31, so a smaller
// helmet would show the eyes.
std::vector<engine::MeshRenderer*> Stormtrooper(const BodyPieces& p, const std::string&) {
  const auto white = Paint("Armour", {0.96f, 0.96f, 0.96f, 1});
  const auto black = Paint("ArmourBlack", {0.06f, 0.06f, 0.07f, 1});
  return {RoundPiece(p.head, "Helmet", "Helmet", SphereShape(0.31f), {16, 10}, {8, 5}, {12, 6}, white, {0, 0.24f, 0}),
          Piece(p.head, "Visor",
                Mesh("TrooperVisor",
                     [] {
                       return mb::Box({0.34f, 0.08f, 0.06f});
                     }),
                black, {0, 0.27f, 0.28f}),
          Piece(p.body, "Chest",
                Mesh("Chest",
                     [] {
                       return mb::Box({0.5f, 0.3f, 0.12f});
                     }),
                white, {0, 0.45f, 0.22f})};
}

// Built on the first call and never changed afterwards. The registered builders keep references to
// its rows, so the rows must stay where they are for the life of the program.
const std::vector<SkinLook>& Looks() {
  static const std::vector<SkinLook> looks = {
      {TypeSkinEnum::Default, "Default", {0.25f, 0.3f, 0.45f, 1}, {0.15f, 0.15f, 0.18f, 1}, Headband},
      {TypeSkinEnum::SkinBeachDude, "SkinBeachDude", {0.2f, 0.75f, 0.7f, 1}, {0.95f, 0.85f, 0.6f, 1}, BeachDude},
      {TypeSkinEnum::SkinDeMorda, "SkinDeMorda", {0.4f, 0.15f, 0.45f, 1}, {0.1f, 0.08f, 0.06f, 1}, DeMorda},
      {TypeSkinEnum::SkinFlush, "SkinFlush", {0.85f, 0.1f, 0.1f, 1}, {0.95f, 0.8f, 0.1f, 1}, Flush},
      {TypeSkinEnum::SkinJohnWeek, "SkinJohnWeek", {0.08f, 0.08f, 0.1f, 1}, {0.05f, 0.05f, 0.05f, 1}, JohnWeek},
      {TypeSkinEnum::SkinMonk, "SkinMonk", {0.95f, 0.55f, 0.1f, 1}, {0.5f, 0.3f, 0.15f, 1}, Monk},
      {TypeSkinEnum::SkinPolice, "SkinPolice", {0.12f, 0.18f, 0.42f, 1}, {0.05f, 0.05f, 0.06f, 1}, Police},
      {TypeSkinEnum::SkinRed, "SkinRed", {0.7f, 0.05f, 0.08f, 1}, {0.2f, 0.05f, 0.05f, 1}, Red},
      {TypeSkinEnum::SkinStormtrooper, "SkinStormtrooper", {0.92f, 0.92f, 0.92f, 1}, {0.1f, 0.1f, 0.1f, 1}, Stormtrooper},
  };
  return looks;
}

// The root gets two children, the posed body and the broken pieces, which can therefore be shown
// or hidden apart from each other.
engine::GameObject* BuildSkin(engine::Transform* parent, const SkinLook& look) {
  // Fetched under its exact name instead of through Paint, because that name is what marks the
  // parts that take the fighter's colours.
  const auto character = SharedMaterial(CharacterMaterialName, {1, 1, 1, 1});
  const auto cloth = Paint(std::string("Cloth") + look.name, look.cloth);
  const auto shoes = Paint(std::string("Shoes") + look.name, look.shoes);
  const auto eyes = Paint("Eyes", {0.04f, 0.04f, 0.05f, 1});

  engine::GameObject* root = engine::CreateGameObject(std::string("Skin_") + look.name, parent);
  engine::Transform* mesh = &AddNode(&root->GetTransform(), "SkinnedMesh")->GetTransform();
  SkinParts parts;
  parts.skinnedMesh = mesh;
  parts.characterMaterial = character;
  // Every piece starts at the origin of the skinned mesh and is recorded with the bone it belongs
  // to. Offsets further down are thus relative to the bone, and a part added without this step has
  // no bone to follow.
  auto piece = [&](const char* bone, const char* name) {
    engine::Transform* node = &AddNode(mesh, name)->GetTransform();
    parts.bodyParts.push_back({bone, node});
    return node;
  };

  engine::Transform* hips = piece("Hips", "HipsMesh");
  Piece(hips, "Pelvis", Mesh("Pelvis", [] { return mb::Box({0.5f, 0.26f, 0.3f}); }), cloth);
  for (const char* leg : {"LegL", "LegR"}) {
    // The joined name lives only until the end of this statement. The record keeps the bone's
    // name, which is a literal and does not expire.
    engine::Transform* node = piece(leg, (std::string(leg) + "Mesh").c_str());
    // Both legs use the same keys, so left and right share their meshes and differ only in the
    // node they hang on.
    RoundPiece(node, "Leg", "Leg", CapsuleShape(0.11f, 0.72f), {10, 3}, {6, 1}, {8, 2}, cloth, {0, -0.38f, 0});
    Piece(node, "Shoe", Mesh("Shoe", [] { return mb::Box({0.18f, 0.1f, 0.3f}); }), shoes, {0, -0.75f, 0.05f});
  }
  engine::Transform* body = piece("Body", "BodyMesh");
  RoundPiece(body, "Torso", "Torso", CapsuleShape(0.29f, 0.85f), {14, 4}, {8, 2}, {12, 3}, character, {0, 0.36f, 0});
  engine::Transform* head = piece("Head", "HeadMesh");
  RoundPiece(head, "Skull", "Skull", SphereShape(0.27f), {16, 10}, {8, 5}, {12, 6}, character, {0, 0.22f, 0});
  // The eyes cast nothing: what little of them stands out of the head would not show in its shadow.
  for (const float side : {-0.09f, 0.09f}) {
    // The eye's centre is about 0.259 from the skull's centre, just inside the radius of 0.27, so
    // about 0.034 of the eye stands out.
    RoundPiece(head, side < 0 ? "EyeL" : "EyeR", "Eye", SphereShape(0.045f), {8, 5}, CastsNoShadow, {6, 3}, eyes,
               {side, 0.26f, 0.24f});
  }
  for (const char* arm : {"ArmL", "ArmR"}) {
    engine::Transform* node = piece(arm, (std::string(arm) + "Mesh").c_str());
    // The sleeve is slightly thicker than the arm, 0.1 against 0.085, so the cloth covers the skin
    // where the two overlap.
    RoundPiece(node, "Sleeve", "Sleeve", CapsuleShape(0.1f, 0.26f), {10, 3}, {6, 1}, {8, 2}, cloth, {0, -0.08f, 0});
    RoundPiece(node, "Arm", "Arm", CapsuleShape(0.085f, 0.5f), {10, 3}, {6, 1}, {8, 2}, character, {0, -0.3f, 0});
    RoundPiece(node, "Fist", "Fist", SphereShape(0.1f), {10, 6}, {6, 3}, {8, 4}, character, {0, -0.56f, 0});
  }
  // Has to follow the head, body and hips pieces, as it hangs parts on them. Only the accessory's
  // renderers go into this list; those of the body are reached through the recorded pieces.
  parts.meshRenderers = look.accessory({head, body, hips}, look.name);

  // The pieces a fallen fighter leaves behind.
  engine::GameObject* broken = AddNode(&root->GetTransform(), "Broken");
  // With no subdivision this is a plain twenty-sided lump, shared by all five chunks.
  const auto chunk = Mesh("Chunk", [] { return mb::IcoSphere(0.14f, 0); });
  const glm::vec3 spots[] = {{0.3f, 0.1f, 0.1f}, {-0.25f, 0.12f, 0.2f}, {0.05f, 0.1f, -0.3f}, {-0.1f, 0.15f, -0.05f}};
  // The position doubles as the rotation to give each chunk its own tilt: {0.3, 0.1, 0.1} becomes
  // 90, 30 and 30 degrees.
  for (const glm::vec3& spot : spots) Piece(&broken->GetTransform(), "Chunk", chunk, character, spot, spot * 300.0f);
  Piece(&broken->GetTransform(), "ClothChunk", chunk, cloth, {0.15f, 0.1f, 0.3f});
  parts.brokenTransform = &broken->GetTransform();

  // The parts are moved away here, so anything to be recorded in them must be set before this
  // line.
  root->AddComponent<Skin>()->SetParts(std::move(parts));
  return root;
}

}  // namespace

// Gives an empty string for a type without a row, so a caller should be ready for that. The prefix
// must match the one used at registration.
std::string SkinTemplateName(TypeSkinEnum type) {
  for (const SkinLook& look : Looks()) {
    if (look.type == type) return std::string("Skin_") + look.name;
  }
  return {};
}

// The row is captured by reference, which holds because it refers to the static table and not to
// the loop's own variable.
void RegisterSkinTemplates() {
  for (const SkinLook& look : Looks()) {
    engine::Templates::Register(std::string("Skin_") + look.name,
                                [&look](engine::Transform* parent) { return BuildSkin(parent, look); });
  }
}

}  // namespace game::content
