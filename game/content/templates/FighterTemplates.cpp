/*
 * Builds the rig that players and bots share: a physics body, a skeleton of empty nodes, skin
 * holders, a name tag, blood particles and the ultimate's ground indicator. BuildFighter creates
 * these first, then calls the two callbacks of the FighterDef for the parts that differ, and
 * finally gives the Character pointers to everything through SetParts. That order matters, because
 * the callbacks may look for components already on the root and SetParts needs those the callbacks
 * add. The player's template is registered here as well.
 */
#include "game/content/templates/FighterTemplates.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/StockClips.h"
#include "engine/geometry/MeshBuilders.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NameTag.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/BloodColorEffect.h"
#include "game/combat/fighter/Character.h"
#include "game/combat/fighter/CharacterInput.h"
#include "game/combat/fighter/CharacterMove.h"
#include "game/combat/fighter/PlayerAnim.h"
#include "game/combat/weapon/UltimateIndicator.h"
#include "game/combat/weapon/UltimateMeleeAttack.h"
#include "game/combat/weapon/WeaponAnimationTrigger.h"
#include "game/content/FighterAnimations.h"
#include "game/content/ModelParts.h"
#include "game/content/templates/PlayerTemplate.h"

namespace game::content {

namespace {

namespace mb = engine::MeshBuilders;

// The two joints that BuildFighter needs later; the nodes themselves belong to the hierarchy.
struct Bones {
  engine::Transform* model = nullptr;
  engine::Transform* handSocket = nullptr;
};

// Offsets are relative to the parent node, so heights add up: hips at 0.8, body at 0.85, shoulders
// at 1.45 and head at 1.57, all within the capsule's 1.8. The nodes carry no meshes of their own.
Bones BuildSkeleton(engine::Transform& root) {
  engine::GameObject* model = AddNode(&root, "Model");
  engine::Transform* hips = &AddNode(&model->GetTransform(), "Hips", {0, 0.8f, 0})->GetTransform();
  AddNode(hips, "LegL", {-0.17f, 0, 0});
  AddNode(hips, "LegR", {0.17f, 0, 0});
  engine::Transform* body = &AddNode(hips, "Body", {0, 0.05f, 0})->GetTransform();
  AddNode(body, "Head", {0, 0.72f, 0});
  AddNode(body, "ArmL", {-0.4f, 0.6f, 0});
  // With the arm hanging down, the socket 0.56 below the shoulder puts the fist at a height of
  // 0.89.
  engine::Transform* armR = &AddNode(body, "ArmR", {0.4f, 0.6f, 0})->GetTransform();
  // The blade leaves the fist along the arm, tilted forward.
  engine::Transform* socket = &AddNode(armR, "HandSocket", {0, -0.56f, 0}, {160, 0, 0})->GetTransform();
  return {&model->GetTransform(), socket};
}

BloodColorEffect* BuildBlood(engine::Transform& root) {
  engine::ParticleSystemDef def;
  // Unlike the other bursts here, this one stays silent on awake and has to be played.
  def.playOnAwake = false;
  def.duration = 0.5f;
  def.bursts = {{0, 40}};
  def.startLifetime = {0.5f, 1.1f};
  def.startSpeed = {2.5f, 5.5f};
  def.startSize = {0.08f, 0.22f};
  // Equal minimum and maximum give all the drops one colour.
  def.startColorMin = {0.75f, 0.05f, 0.08f, 0.95f};
  def.startColorMax = {0.75f, 0.05f, 0.08f, 0.95f};
  def.gravityModifier = 1.2f;
  def.shape = engine::ParticleShape::Hemisphere;
  def.shapeRadius = 0.3f;
  def.endSizeFactor = 0.4f;
  engine::GameObject* blood = AddNode(&root, "Blood", {0, 1.0f, 0});
  auto* particles = blood->AddComponent<engine::ParticleSystem>(def);
  // The effect takes the particle system in its constructor, so that has to be created first.
  return blood->AddComponent<BloodColorEffect>(particles);
}

// Builds the ring on the ground that shows the ultimate's charge: a faint back disc, a fill disc
// above it and a burst for the full charge. Meshes are made on the first call and shared by all
// later fighters.
UltimateIndicator* BuildIndicator(engine::Transform& root) {
  static const auto disc = SharedMesh("UltimateDisc", [] { return mb::Disc(1.0f, 40); });
  // Faint: ten fighters' rings overlap on a small island and must not wash the ground out. The
  // faint disc and its brighter edge just above it are one mesh, their alphas in the vertex
  // colours: one blended draw a fighter instead of two, the edge still laid over the disc.
  static const auto backWithEdge = SharedMesh("UltimateBack", [] {
    engine::MeshData back = mb::Disc(1.0f, 40);
    mb::Tint(back, {1, 1, 1, 0.06f});
    // The edge covers the outer 6% of the radius and is raised by 0.002 so that it does not
    // flicker against the disc in the same plane.
    engine::MeshData edge = mb::Transformed(mb::Ring(0.94f, 1.0f, 40), glm::translate(glm::mat4(1), {0, 0.002f, 0}));
    mb::Tint(edge, {1, 1, 1, 0.3f});
    // Appended after the disc, so its triangles come later in the mesh and blend over it.
    mb::Append(back, edge);
    return back;
  });
  // Plain white, leaving the tint and transparency to the mesh's vertex colours.
  auto back = SharedMaterial("UltimateBack", {1, 1, 1, 1});
  back->SetTransparent(true);
  auto fill = SharedMaterial("UltimateFill", {1.0f, 0.55f, 0.1f, 0.4f}, {0.5f, 0.2f, 0.0f, 1});
  fill->SetTransparent(true);

  // Lifted 0.03 off the ground to keep the two surfaces from fighting for the same depth.
  engine::GameObject* node = AddNode(&root, "UltimateIndicator", {0, 0.03f, 0});
  engine::GameObject* backDisc = AddPart(&node->GetTransform(), "Back", backWithEdge, back);
  // At 0.005 the fill also clears the back's edge, which sits at 0.002.
  engine::GameObject* fillDisc = AddPart(&node->GetTransform(), "Fill", disc, fill, {0, 0.005f, 0});
  // Marks on the ground, not things on it: no shadow either way (under their faint alpha one would
  // not show, and sampling the shadow map over every ring's many pixels is dear).
  for (engine::GameObject* part : {backDisc, fillDisc}) {
    auto* renderer = part->GetComponent<engine::MeshRenderer>();
    renderer->SetCastShadows(false);
    renderer->SetReceiveShadows(false);
    renderer->SetDrawnWithGround(true);
  }

  engine::ParticleSystemDef burstDef;
  burstDef.playOnAwake = true;
  burstDef.bursts = {{0, 60}};
  burstDef.startSpeed = {3, 6};
  burstDef.startLifetime = {0.4f, 0.8f};
  burstDef.startSize = {0.1f, 0.25f};
  burstDef.startColorMin = {1.0f, 0.6f, 0.1f, 1};
  burstDef.startColorMax = {1.0f, 0.95f, 0.4f, 1};
  burstDef.shape = engine::ParticleShape::Hemisphere;
  burstDef.blend = engine::ParticleBlend::Additive;
  engine::GameObject* burst = AddNode(&node->GetTransform(), "ChargeComplete", {0, 0.3f, 0});
  auto* particles = burst->AddComponent<engine::ParticleSystem>(burstDef);
  // Inactive until the charge is complete; the indicator gets its particle system as
  // chargeComplete.
  burst->SetActive(false);

  auto* indicator = node->AddComponent<UltimateIndicator>();
  indicator->SetParts({.minScale = 0.15f,
                       .baseScale = 0.35f,
                       .back = &backDisc->GetTransform(),
                       .indicator = &fillDisc->GetTransform(),
                       .chargeComplete = particles,
                       .completeChargeSound = engine::AudioClips::Find(engine::clips::Charge)});
  return indicator;
}

}  // namespace

// Gives other builders the same skeleton without the rest of the fighter, and answers the Model
// node only.
engine::Transform* BuildFighterSkeleton(engine::Transform& root) { return BuildSkeleton(root).model; }

// Both callbacks in `def` are called unchecked, so each must be set.
engine::GameObject* BuildFighter(engine::Transform* parent, const FighterDef& def) {
  engine::GameObject* root = engine::CreateGameObject(def.name, parent);
  engine::Transform& t = root->GetTransform();
  engine::BodyDef bodyDef;
  bodyDef.mass = 70;
  // Locked around x and z, the body cannot tip over but can still turn about the vertical axis.
  bodyDef.freezeRotation = {true, false, true};
  auto* body = root->AddComponent<engine::Rigidbody>(bodyDef);
  // Centred at half its height, the capsule runs from 0 to 1.8, which puts the root's origin at
  // the fighter's feet.
  auto* capsule = root->AddComponent<engine::CapsuleCollider>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));

  const Bones bones = BuildSkeleton(t);
  bones.model->GetGameObject().AddComponent<engine::Animator>(FighterAnimatorController());
  auto* eventTrigger = bones.model->GetGameObject().AddComponent<WeaponAnimationTrigger>();
  engine::Transform* skinContent = &AddNode(&t, "SkinContent")->GetTransform();
  engine::GameObject* brokenContent = AddNode(&t, "SkinBrokenContent");
  brokenContent->SetActive(false);  // the pieces show where the fighter fell

  auto* nameTag = AddNode(&t, "NameTag")->AddComponent<engine::NameTag>();
  // The tag floats 0.45 above the top of the capsule.
  nameTag->SetOffset({0, 2.25f, 0});

  BloodColorEffect* blood = BuildBlood(t);
  UltimateIndicator* indicator = BuildIndicator(t);
  // Has to be on the root before addCharacter runs, as the bots' builder looks it up there.
  auto* ultimate = root->AddComponent<UltimateMeleeAttack>();
  ultimate->SetParts(indicator, engine::AudioClips::Find(engine::clips::UltimateLoop));

  CharacterAnim* anim = def.addAnim(*root);
  Character* character = def.addCharacter(*root);
  // Set only after addCharacter, because the input and movement components are fetched from the
  // root and the bots' builder adds them in that callback; fetched earlier, they would not be
  // found.
  character->SetParts({.attackAudioClip = engine::AudioClips::Find(engine::clips::Swing),
                       .deathAudioClip = engine::AudioClips::Find(engine::clips::Death),
                       .nameTag = nameTag,
                       .skinContentTransform = skinContent,
                       .skinBrokenContentTransform = &brokenContent->GetTransform(),
                       .defaultSkinned = bones.model,
                       .weaponPointTransform = bones.handSocket,
                       .infoDamage = def.infoDamage,
                       .mainCollider = capsule,
                       .bloodColorEffect = blood,
                       .characterInput = root->GetComponent<CharacterInput>(),
                       .characterMove = root->GetComponent<CharacterMove>(),
                       .characterAnim = anim,
                       .eventTrigger = eventTrigger,
                       .rigidbody = body});
  return root;
}

// Registers the player's fighter only; the bots' templates reuse BuildFighter with callbacks of
// their own.
void RegisterFighterTemplates() {
  engine::Templates::Register(PlayerFighterTemplate, [](engine::Transform* parent) {
    return BuildFighter(parent, {.name = "Player",
                                 .infoDamage = InfoDamage(TypeObject::Player),
                                 .addCharacter = AddPlayerComponents,
                                 .addAnim = [](engine::GameObject& root) { return root.AddComponent<PlayerAnim>(); }});
  });
}

}  // namespace game::content
