/*
 * Assembles the two kinds of bot on top of the shared fighter rig. BuildBot hands BuildFighter a
 * callback, AddBot, which puts the navigation, input, state and sensing components on the root and
 * ties them together in a BotParts. The registered templates choose the bot class and its optional
 * attack state at compile time. GameBotSetup supplies the callbacks that load a configuration and
 * start a finished bot with it.
 */
#include "game/content/templates/BotTemplates.h"

#include <type_traits>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/combat/ai/AI.h"
#include "game/combat/ai/AIAnim.h"
#include "game/combat/ai/AIBonus.h"
#include "game/combat/ai/AIConfig.h"
#include "game/combat/ai/AIInputs.h"
#include "game/combat/ai/AIMove.h"
#include "game/combat/ai/AttackBonusState.h"
#include "game/combat/ai/ChaseState.h"
#include "game/combat/ai/DeathState.h"
#include "game/combat/ai/IdleState.h"
#include "game/combat/ai/MoveState.h"
#include "game/combat/ai/RoundEndState.h"
#include "game/combat/ai/VisibilityChecker.h"
#include "game/combat/weapon/AttackZoneChecker.h"
#include "game/combat/weapon/UltimateAttack.h"
#include "game/content/ModelParts.h"
#include "game/content/templates/FighterTemplates.h"

namespace game::content {

namespace {

// Wander radius around the island's centre on the island template (radius 10 at scale 1), so
// four fifths of any level's island; points beyond the shore snap back onto it.
constexpr float WanderRadius = 8;

// DeclareBotAssets walks this list, so a new configuration needs an entry here to be declared
// along with the others.
constexpr const char* AiConfigAssets[] = {
    "config/ai/AIConfig_Beginner", "config/ai/AIConfig_Rookie",      "config/ai/AIConfig_Brawler",
    "config/ai/AIConfig_Duelist",  "config/ai/AIConfig_Veteran",     "config/ai/AIConfig_Champion",
    "config/ai/AIConfig_Warlord",  "config/ai/AIConfig_BonusRunner", "config/ai/AIConfig_BonusCharger",
};

// Radius and height equal those of the fighter's capsule, so paths are planned for the body that
// will walk them.
engine::AgentDef BotAgentDef() {
  engine::AgentDef def;
  def.radius = 0.4f;
  def.height = 1.8f;
  def.acceleration = 20;
  // Short enough that a chaser gets within swing reach of its target.
  def.stoppingDistance = 0.5f;
  return def;
}

// One burst of fifty sparks from the middle of the body, at half the fighter's height of 1.8.
engine::GameObject* BuildDeathBurst(engine::GameObject& root) {
  engine::ParticleSystemDef def;
  def.playOnAwake = true;
  def.duration = 0.6f;
  // A bright star of sparks: a cut-down bot must be seen to go, even at the edge of the view.
  def.bursts = {{0, 50}};
  def.startLifetime = {0.35f, 0.8f};
  def.startSpeed = {3, 6.5f};
  def.startSize = {0.14f, 0.34f};
  def.startColorMin = {1.0f, 0.75f, 0.25f, 1.0f};
  def.startColorMax = {1.0f, 1.0f, 0.85f, 1.0f};
  def.drag = 1.5f;
  def.shape = engine::ParticleShape::Sphere;
  def.shapeRadius = 0.4f;
  def.endSizeFactor = 0.2f;
  def.blend = engine::ParticleBlend::Additive;
  engine::GameObject* burst = AddNode(&root.GetTransform(), "DeathBurst", {0, 0.9f, 0});
  burst->AddComponent<engine::ParticleSystem>(def);
  // Kept inactive so that the burst, set to play on awake, waits until this object is switched on
  // as a death effect.
  burst->SetActive(false);
  return burst;
}

// Adds what makes a fighter a bot. It runs as BuildFighter's addCharacter callback and relies on
// the UltimateMeleeAttack already being on the root, where it is looked up by its base type. In
// turn BuildFighter looks up the input and movement components after this returns, so both must be
// added here.
template <class Bot, class Attack>
Character* AddBot(engine::GameObject& root) {
  auto* agent = root.AddComponent<engine::NavMeshAgent>(BotAgentDef());
  root.AddComponent<AIMove>()->SetAgent(agent);
  root.AddComponent<AIInputs>();
  // The states are listed in a fixed order beginning with idle. AI gets five of them; AIBonus gets
  // six, its attack state coming between chase and death.
  std::vector<EnemyState*> states{root.AddComponent<IdleState>()};
  auto* move = root.AddComponent<MoveState>();
  move->SetMaxDistance(WanderRadius);
  states.push_back(move);
  states.push_back(root.AddComponent<ChaseState>());
  // With void there is no component to add; the compile-time test keeps AddComponent<void> from
  // being instantiated.
  if constexpr (!std::is_void_v<Attack>) states.push_back(root.AddComponent<Attack>());
  states.push_back(root.AddComponent<DeathState>());
  states.push_back(root.AddComponent<RoundEndState>());
  // The list is moved into the parts, so `states` must not be used after this.
  BotParts parts{.states = std::move(states),
                 .deathEffects = {BuildDeathBurst(root)},
                 .fakeHide = false,
                 .visibilityChecker = root.AddComponent<VisibilityChecker>(),
                 .attackZoneChecker = root.AddComponent<AttackZoneChecker>(),
                 .ultimateAttack = root.GetComponent<UltimateAttack>()};
  auto* bot = root.AddComponent<Bot>();
  bot->SetBotParts(parts);
  return bot;
}

// The type ends up in the fighter's InfoDamage, and addBot is the AddBot instance that matches it.
engine::GameObject* BuildBot(engine::Transform* parent, const char* name, TypeObject type,
                             Character* (*addBot)(engine::GameObject&)) {
  return BuildFighter(parent, {.name = name,
                               .infoDamage = InfoDamage(type),
                               .addCharacter = addBot,
                               .addAnim = [](engine::GameObject& root) { return root.AddComponent<AIAnim>(); }});
}

}  // namespace

// The lambdas capture nothing and run on instantiation, each call building a new bot.
void RegisterBotTemplates() {
  engine::Templates::Register(AiFighterTemplate, [](engine::Transform* parent) {
    return BuildBot(parent, "AI", TypeObject::AI, &AddBot<AI, void>);
  });
  engine::Templates::Register(AiBonusFighterTemplate, [](engine::Transform* parent) {
    return BuildBot(parent, "AIBonus", TypeObject::AiBonus, &AddBot<AIBonus, AttackBonusState>);
  });
}

// Declared as AIConfig, the same type that GameBotSetup loads them as.
void DeclareBotAssets() {
  for (const char* name : AiConfigAssets) engine::Resources::Declare<AIConfig>(name);
}

// Configurations pass through as the base CharacterConfig, so the caller needs no knowledge of
// AIConfig.
BotSetup GameBotSetup() {
  return {.loadConfig = [](const std::string& name) -> const CharacterConfig& { return engine::Resources::Load<AIConfig>(name); },
          .initBot = [](Character& bot, const CharacterConfig& config, int index) { bot.Init(config, index); },
          .initBonusBot =
              [](Character& bot, const CharacterConfig& config, int index, float waitStart) {
                // Only an AIBonus can take the waiting time. For another Character the cast gives
                // null, and the bot starts through the plain Init with waitStart ignored.
                if (auto* bonus = dynamic_cast<AIBonus*>(&bot)) return bonus->Init(config, index, waitStart);
                bot.Init(config, index);
              }};
}

}  // namespace game::content
