/*
 * Builds the fighter's animation clips in code and joins them into one shared animator controller.
 * Each clip keys named body parts at fractions from 0 to 1 of its length, which is the last
 * argument of Build. FighterAnimatorController puts every clip into a state of the same name and
 * links the states by transitions on the CharacterAnim and ultimate parameters. Clips that follow
 * one another share poses, chiefly GuardArm and HipsRest, so a change to one clip's end usually
 * calls for a change to the next one's start.
 */
#include "game/content/FighterAnimations.h"

#include "engine/anim/KeyframeClip.h"
#include "game/combat/fighter/CharacterAnim.h"
#include "game/combat/weapon/UltimateCharacterAnim.h"
#include "game/combat/weapon/WeaponAnimationTrigger.h"

namespace game::content {

namespace {

using engine::AnimatorCondition;
using engine::Interpolation;
using engine::KeyframeClip;

// The weapon arm held forward and a little out, blade ahead: the guard between swings.
constexpr glm::vec3 GuardArm{-35, 0, 10};
// Height of the hips when standing. Position keys on the hips replace the whole offset, so clips
// that move them start from, return to or end at this value rather than at zero.
constexpr glm::vec3 HipsRest{0, 0.8f, 0};

// The first and last keys are equal for each part, so the loop closes without a jump. At the
// midpoint the weapon arm lifts from -35 to -40 degrees.
engine::AnimationClip Idle() {
  return KeyframeClip()
      .Rotation("Body", {{0, {0, 0, 0}}, {0.5f, {4, 0, 0}}, {1, {0, 0, 0}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {0.5f, {-3, 6, 0}}, {1, {0, 0, 0}}})
      .Rotation("ArmR", {{0, GuardArm}, {0.5f, GuardArm + glm::vec3(-5, 0, 0)}, {1, GuardArm}})
      .Rotation("ArmL", {{0, {5, 0, -8}}, {0.5f, {0, 0, -12}}, {1, {5, 0, -8}}})
      .Build("Idle", 2.0f);
}

// Each leg swings against the other, and the left arm against the left leg. The weapon arm moves
// only 10 degrees either side of the guard, from -25 to -45, which keeps the blade ahead. The hips
// rise twice per cycle, to 0.86 at 0.25 and 0.75, once for each step.
engine::AnimationClip Run() {
  return KeyframeClip()
      .Rotation("LegL", {{0, {40, 0, 0}}, {0.5f, {-40, 0, 0}}, {1, {40, 0, 0}}})
      .Rotation("LegR", {{0, {-40, 0, 0}}, {0.5f, {40, 0, 0}}, {1, {-40, 0, 0}}})
      .Rotation("ArmL", {{0, {-35, 0, -8}}, {0.5f, {35, 0, -8}}, {1, {-35, 0, -8}}})
      .Rotation("ArmR", {{0, GuardArm + glm::vec3(10, 0, 0)},
                         {0.5f, GuardArm - glm::vec3(10, 0, 0)},
                         {1, GuardArm + glm::vec3(10, 0, 0)}})
      .Rotation("Body", {{0, {12, 0, 0}}, {1, {12, 0, 0}}})
      .Position("Hips", {{0, HipsRest},
                         {0.25f, HipsRest + glm::vec3(0, 0.06f, 0)},
                         {0.5f, HipsRest},
                         {0.75f, HipsRest + glm::vec3(0, 0.06f, 0)},
                         {1, HipsRest}})
      .Build("Run", 0.55f);
}

// Wind up to the right, cut across to the left, and hand back to the guard as the event fires.
engine::AnimationClip Swing() {
  // The event at 1 is what ends an ordinary swing: WeaponAnimationTrigger matches it by this same
  // constant and notifies the weapon, which calls EndAttack. Without it the attack routine would
  // go on and further swings would be refused. At an attack speed of 1.5 the length of 0.45
  // shrinks to 0.3, and the event comes sooner with it.
  return KeyframeClip()
      .Rotation("ArmR", {{0, GuardArm}, {0.25f, {-85, 75, 0}}, {0.6f, {-85, -80, 0}}, {1, GuardArm}})
      .Rotation("Body", {{0, {0, 0, 0}}, {0.25f, {0, 35, 0}}, {0.6f, {0, -40, 0}}, {1, {0, 0, 0}}})
      .Rotation("ArmL", {{0, {5, 0, -8}}, {0.6f, {-20, 0, -40}}, {1, {5, 0, -8}}})
      .Event(1, WeaponAnimationTrigger::DashEventName)
      .Build("Swing", 0.45f);
}

// The tornado: both arms out, the whole body turning on the spot.
engine::AnimationClip Spin() {
  // Linear keys keep the turning rate constant; easing would slow the body at the seam of every
  // turn, where 360 meets 0. The arms get two equal keys to hold them still.
  return KeyframeClip()
      .Rotation("Hips", {{0, {0, 0, 0}}, {1, {0, 360, 0}}}, Interpolation::Linear)
      .Rotation("ArmR", {{0, {-90, 0, 0}}, {1, {-90, 0, 0}}})
      .Rotation("ArmL", {{0, {0, 0, -80}}, {1, {0, 0, -80}}})
      .Build("Spin", 0.35f);
}

// The hips tip back 85 degrees while dropping from 0.8 to 0.25. StandUp starts from this final hip
// and weapon-arm pose, so the two clips have to be changed together.
engine::AnimationClip Death() {
  return KeyframeClip()
      .Rotation("Hips", {{0, {0, 0, 0}}, {1, {-85, 0, 0}}})
      .Position("Hips", {{0, HipsRest}, {1, {0, 0.25f, -0.3f}}})
      .Rotation("ArmL", {{0, {0, 0, 0}}, {1, {-20, 0, -70}}})
      .Rotation("ArmR", {{0, GuardArm}, {1, {-20, 0, 70}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {1, {-20, 0, 0}}})
      .Build("Death", 0.6f);
}

// Every part ends where it began, so the cheer can repeat. The hips hop from 0.8 to 1.05 at the
// midpoint, just as the raised arms reach 170 degrees.
engine::AnimationClip Win() {
  return KeyframeClip()
      .Rotation("ArmL", {{0, {0, 0, -150}}, {0.5f, {0, 0, -170}}, {1, {0, 0, -150}}})
      .Rotation("ArmR", {{0, {0, 0, 150}}, {0.5f, {0, 0, 170}}, {1, {0, 0, 150}}})
      .Position("Hips", {{0, HipsRest}, {0.5f, HipsRest + glm::vec3(0, 0.25f, 0)}, {1, HipsRest}})
      .Rotation("Head", {{0, {-10, 0, 0}}, {1, {-10, 0, 0}}})
      .Build("Win", 0.7f);
}

// A slump from upright, with the weapon arm leaving the guard. Its state does not loop, so the
// fighter stays in the final pose.
engine::AnimationClip EndGame() {
  return KeyframeClip()
      .Rotation("Body", {{0, {0, 0, 0}}, {1, {25, 0, 0}}})
      .Rotation("Head", {{0, {0, 0, 0}}, {1, {30, 0, 0}}})
      .Rotation("ArmL", {{0, {0, 0, 0}}, {1, {10, 0, -5}}})
      .Rotation("ArmR", {{0, GuardArm}, {1, {10, 0, 5}}})
      .Build("EndGame", 1.0f);
}

// Plays the hip and weapon-arm motion of Death backwards, ending in the guard and at standing
// height so that Idle can take over.
engine::AnimationClip StandUp() {
  return KeyframeClip()
      .Rotation("Hips", {{0, {-85, 0, 0}}, {1, {0, 0, 0}}})
      .Position("Hips", {{0, {0, 0.25f, -0.3f}}, {1, HipsRest}})
      .Rotation("ArmR", {{0, {-20, 0, 70}}, {1, GuardArm}})
      .Build("StandUp", 0.7f);
}

}  // namespace

// The controller is a function-local static, built on the first call and then handed to every
// caller as the same const object. Anything that differs between fighters, such as attack speed,
// therefore has to travel through parameters.
std::shared_ptr<const engine::AnimatorController> FighterAnimatorController() {
  using P = engine::AnimatorParameterType;
  using Anim = CharacterAnim;
  const std::string ultimate = UltimateCharacterAnim::ULTIMATE_PARAM;
  // Death, Win, EndGame and Spin are entered by transitions that name no from state. Spin also
  // requires the death flag to be off, so a fighter who dies with the ultimate flag still set is
  // not pulled back into spinning. Swing is entered only from Idle or Run. With the attack flag
  // off and the move flag on, both exits from Swing hold, and Run is listed ahead of Idle. Getting
  // up needs the death flag cleared as well as the reset trigger; StandUp then leaves by exit time
  // alone.
  static const auto
      controller =
          std::make_shared<const engine::AnimatorController>(
              engine::AnimatorController{
                  .name = "Fighter",
                  .parameters = {{Anim::SPEED_ATTACK_PARAM, P::Float, 1},
                                 {Anim::MOVE_PARAM, P::Bool},
                                 {Anim::ATTACK_PARAM, P::Bool},
                                 {Anim::DEATH_PARAM, P::Bool},
                                 {ultimate, P::Bool},
                                 {Anim::WIN_PARAM, P::Trigger},
                                 {Anim::END_PARAM, P::Trigger},
                                 {Anim::RESET_PARAM, P::Trigger}},
                  .states = {{.name = "Idle", .clip = Idle()},
                             {.name = "Run", .clip = Run()},
                             {.name = "Swing", .clip = Swing(), .speedParameter = Anim::SPEED_ATTACK_PARAM, .loop = false},
                             {.name = "Spin", .clip = Spin()},
                             {.name = "Death", .clip = Death(), .loop = false},
                             {.name = "Win", .clip = Win()},
                             {.name = "EndGame", .clip = EndGame(), .loop = false},
                             {.name = "StandUp", .clip = StandUp(), .loop = false}},
                  .transitions =
                      {
                          {.to = "Death", .conditions = {AnimatorCondition::If(Anim::DEATH_PARAM)}, .duration = 0.08f},
                          {.to = "Win", .conditions = {AnimatorCondition::If(Anim::WIN_PARAM)}, .duration = 0.2f},
                          {.to = "EndGame", .conditions = {AnimatorCondition::If(Anim::END_PARAM)}, .duration = 0.2f},
                          {.to = "Spin",
                           .conditions = {AnimatorCondition::If(ultimate), AnimatorCondition::IfNot(Anim::DEATH_PARAM)},
                           .duration = 0.1f},
                          {.from = "Spin", .to = "Idle", .conditions = {AnimatorCondition::IfNot(ultimate)}, .duration = 0.1f},
                          {.from = "Idle",
                           .to = "Swing",
                           .conditions = {AnimatorCondition::If(Anim::ATTACK_PARAM)},
                           .duration = 0.05f},
                          {.from = "Run",
                           .to = "Swing",
                           .conditions = {AnimatorCondition::If(Anim::ATTACK_PARAM)},
                           .duration = 0.05f},
                          {.from = "Swing",
                           .to = "Run",
                           .conditions = {AnimatorCondition::IfNot(Anim::ATTACK_PARAM), AnimatorCondition::If(Anim::MOVE_PARAM)},
                           .duration = 0.1f},
                          {.from = "Swing",
                           .to = "Idle",
                           .conditions = {AnimatorCondition::IfNot(Anim::ATTACK_PARAM)},
                           .duration = 0.1f},
                          {.from = "Idle",
                           .to = "Run",
                           .conditions = {AnimatorCondition::If(Anim::MOVE_PARAM)},
                           .duration = 0.12f},
                          {.from = "Run",
                           .to = "Idle",
                           .conditions = {AnimatorCondition::IfNot(Anim::MOVE_PARAM)},
                           .duration = 0.12f},
                          {.from = "Death",
                           .to = "StandUp",
                           .conditions = {AnimatorCondition::IfNot(Anim::DEATH_PARAM), AnimatorCondition::If(Anim::RESET_PARAM)}},
                          {.from = "StandUp", .to = "Idle", .exitTime = 1.0f, .duration = 0.1f},
                          // Play resuming after the round stood still (an extra life): without a way out of
                          // the pose no swing clip plays again, and a swing ends only with its clip.
                          {.from = "EndGame",
                           .to = "Idle",
                           .conditions = {AnimatorCondition::If(Anim::RESET_PARAM)},
                           .duration = 0.1f},
                      },
                  .defaultState = "Idle",
              });
  return controller;
}

}  // namespace game::content
