#include "tests/support/ArenaScenarios.h"

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/arena/ArenaLayers.h"
#include "game/arena/SpawnController.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/combat/CharactersController.h"
#include "game/combat/InputsController.h"
#include "game/combat/camera/CameraController.h"
#include "game/content/templates/ArenaTemplates.h"
#include "game/content/templates/CombatTemplates.h"
#include "game/core/UpdaterController.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/session/SwordsGame.h"
#include "game/shop/WeaponController.h"
#include "game/shop/WeaponInformationConfig.h"
#include "tests/support/StockSkinCatalogue.h"

namespace test {

namespace {

// Gives the component a scene object of its own under the parent and returns the component; its
// object stays reachable through the component's GetTransform.
template <class T>
T* AddChild(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  return scene.CreateObject(name, &parent.GetTransform())->AddComponent<T>();
}

// Both bot templates share this builder and differ only in name and kind.
engine::GameObject* BuildStandIn(engine::Transform* parent, const char* name, game::TypeObject kind) {
  engine::GameObject* root = engine::CreateGameObject(name, parent);
  // The vertical offset 0.9 is half of the 1.8 before it, so the two values need to change
  // together.
  root->AddComponent<engine::CapsuleCollider>(0.4f, 1.8f, glm::vec3(0, 0.9f, 0));
  root->AddComponent<ArenaStandInBot>()->SetKind(kind);
  return root;
}

const game::CharactersConfig& TestCatalogue() {
  // Built once and kept for the whole run: BuildArenaSession gives its address to both the session
  // configs and the registry, so a temporary would leave them dangling.
  static const auto catalogue = nlohmann::json{{"CharactersInfo",
                                                {{{"TypeObject", 1}, {"ObjectCharacter", "Fighter_Player"}},
                                                 {{"TypeObject", 2}, {"ObjectCharacter", StandInBotTemplate}},
                                                 {{"TypeObject", 3}, {"ObjectCharacter", StandInBonusBotTemplate}}}}}
                                    .get<game::CharactersConfig>();
  return catalogue;
}

}  // namespace

// A single hit kills. While _isImmortality is set, the hit returns nothing and leaves the bot
// alive.
std::optional<game::InfoDamage> ArenaStandInBot::GetDamage() {
  if (_isImmortality) return std::nullopt;
  _dead = true;
  return game::InfoDamage(_kind);
}

// Keeps only the address of the config, so the config must outlive the bot. Without an awake
// session the bot is still set up but joins no registry.
void ArenaStandInBot::Init(const game::CharacterConfig& config, int indexCharacter) {
  _indexCharacter = indexCharacter;
  _characterConfig = &config;
  if (game::SwordsGame::IsAwake()) game::SwordsGame::Instance().CharactersController()->AddCharacter(this);
}

// nlohmann reads a braced list as an object when every element is a pair starting with a string,
// and otherwise as an array, so the nesting of braces decides the shape. The second normal level
// leaves out _obstaclesData altogether, while the second bonus ring is present with a _countAi of
// 0.
nlohmann::json ArenaLevelsJson() {
  const auto rookie = "config/ai/AIConfig_Rookie";
  return {{"_levelInforationData",
           {{{"_typeLevel", "Loc1"},
             {"_levelData",
              {{{"_radius", 7},
                {"_aiConfigs", {rookie, rookie}},
                {"_obstaclesData",
                 {{{"_typeObject", "Object_6"}, {"_obstacleCount", 3}}, {{"_typeObject", "Money"}, {"_obstacleCount", 2}}}},
                {"_reward", 40}},
               {{"_radius", 9}, {"_aiConfigs", {rookie, rookie, rookie}}, {"_reward", 55}}}},
             {"_levelBonusData",
              {{"_radius", 8},
               {"_aiData",
                {{{"_aiConfig", rookie}, {"_countAi", 4}, {"_radiusSpawn", 6}, {"_waitStart", 1.5}},
                 {{"_aiConfig", rookie}, {"_countAi", 0}, {"_radiusSpawn", 3}, {"_waitStart", 0}}}},
               {"_reward", 120}}}}}}};
}

void RegisterArenaTestTemplates() {
  // The flag lasts for the whole process, so each test can call this without registering the
  // templates twice. It is not guarded for use from several threads.
  static bool registered = false;
  if (registered) return;
  registered = true;
  game::content::RegisterCombatTemplates();
  game::content::RegisterArenaTemplates();
  engine::Templates::Register(StandInBotTemplate,
                              [](engine::Transform* parent) { return BuildStandIn(parent, "StandInBot", game::TypeObject::AI); });
  engine::Templates::Register(StandInBonusBotTemplate, [](engine::Transform* parent) {
    return BuildStandIn(parent, "StandInBonusBot", game::TypeObject::AiBonus);
  });
}

// The returned pointers own nothing. The spawn controller has its nodes by the end, but its Init
// is left to StartArena.
ArenaSession BuildArenaSession(engine::Scene& scene) {
  ArenaSession arena;
  engine::GameObject* root = scene.CreateObject("SwordsGame");
  AddChild<game::InputsController>(scene, *root, "InputsController");
  AddChild<game::UpdaterController>(scene, *root, "UpdaterController");
  arena.registry = AddChild<game::CharactersController>(scene, *root, "CharactersController");
  auto* cameraController = AddChild<game::CameraController>(scene, *root, "CameraController");
  // The camera hangs under its controller's transform and is handed to it before the registry
  // receives that controller at the end.
  engine::GameObject* cameraObject = scene.CreateObject("Camera", &cameraController->GetTransform());
  cameraObject->GetTransform().SetPosition({0, 14, -12});
  cameraObject->GetTransform().LookAt({0, 0, 0});
  arena.camera = cameraObject->AddComponent<engine::Camera>();
  cameraController->SetCamera(arena.camera);
  AddChild<game::WeaponController>(scene, *root, "WeaponController")
      ->Init(&engine::Resources::Load<game::WeaponInformationConfig>(game::WeaponInformationConfig::AssetName));
  AddChild<game::UpgradeController>(scene, *root, "UpgradeController");
  AddChild<game::DailyQuestManager>(scene, *root, "DailyQuestManager");
  AddChild<test::StockSkinCatalogue>(scene, *root, "SkinCatalogue");
  arena.spawn = AddChild<game::SpawnController>(scene, *root, "SpawnController");
  arena.spawn->SetNodes(&scene.CreateObject("World")->GetTransform(), &scene.CreateObject("Objects")->GetTransform(),
                        &scene.CreateObject("Characters")->GetTransform(), game::arena::OccupiedMask);
  // Added to the root after the controllers, so they already exist as its children.
  arena.session = root->AddComponent<game::SwordsGame>();
  game::SessionConfigs configs;
  configs.playerConfig = &engine::Resources::Load<game::PlayerConfig>(game::PlayerConfig::AssetName);
  configs.charactersConfig = &TestCatalogue();
  arena.session->SetConfigs(configs);
  // Bots reach the registry through this static instance, so it must be set before any of them is
  // initialised. A later call replaces it with the newer session.
  game::SwordsGame::SetInstance(arena.session);
  // Receives the same catalogue object as the session configs, so both agree on which template
  // belongs to which type.
  arena.registry->Init(cameraController, &TestCatalogue());
  return arena;
}

void StartArena(const ArenaSession& arena, const game::LevelConfig& levels, int idLevel) {
  static const game::CharacterConfig botConfig;
  game::BotSetup setup = game::BotSetup::Default();
  // Ignores the requested name: "config/ai/AIConfig_Rookie" and any other name give the same
  // default config.
  setup.loadConfig = [](const std::string&) -> const game::CharacterConfig& { return botConfig; };
  // Records the delay instead of acting on it, so a test can read it back; a value of -1 means
  // this hook has not run for that bot. The cast is needed because the hook receives a plain
  // Character.
  setup.initBonusBot = [](game::Character& bot, const game::CharacterConfig& config, int index, float waitStart) {
    bot.Init(config, index);
    if (auto* standIn = dynamic_cast<ArenaStandInBot*>(&bot)) standIn->waitStart = waitStart;
  };
  // The hooks go in before Init, which starts the builder. The level list is passed by address, so
  // the caller must keep it alive while the builder uses it.
  arena.spawn->SetBotSetup(setup);
  arena.spawn->Init(&levels, &engine::Resources::Load<game::WorldConfig>(game::WorldConfig::AssetName),
                    &engine::Resources::Load<game::ObjectsConfig>(game::ObjectsConfig::AssetName), idLevel);
}

}  // namespace test
