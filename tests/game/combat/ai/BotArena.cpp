#include "tests/game/combat/ai/BotArena.h"

#include <glm/geometric.hpp>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/combat/CharactersController.h"
#include "game/combat/ai/AI.h"
#include "game/combat/ai/AIBonus.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/weapon/WeaponConfig.h"
#include "game/content/GameSceneBuilder.h"
#include "game/content/templates/CombatTemplates.h"
#include "game/content/templates/FighterTemplates.h"
#include "game/content/templates/SkinTemplates.h"
#include "game/core/GameManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/NavScenarios.h"
#include "tests/support/PhysicsScenarios.h"

namespace bot_test {

// SkinCount is 1, so the index carries no choice and is ignored.
std::string OneSkinCatalogue::SkinTemplate(int /*index*/) const {
  return game::content::SkinTemplateName(static_cast<game::TypeSkinEnum>(0));
}

const game::WeaponConfig* SwordCatalogue::GetWeaponConfig(game::TypeWeaponEnum /*type*/) const {
  return &engine::Resources::Load<game::WeaponConfig>("config/weapons/SimpleSword");
}

// Templates are registered first because the spawn helpers later look them up by name.
void BotArenaTest::SetUp() {
  game::content::RegisterCombatTemplates();
  app.LoadScene("game_universal", [this](engine::Scene& scene) {
    game::BuildGameScene(scene);
    // The mesh and the collider take the same radius, so the area bots can path over matches the
    // ground that holds them.
    engine::NavMeshSurface* surface = test::CreateNavIsland(scene, {.radius = IslandRadius});
    surface->BuildNavMesh();
    test::AddIsland(scene, IslandRadius);
    engine::GameObject* services = scene.CreateObject("ArenaStandIns");
    spawner = services->AddComponent<RecordingSpawner>();
    spawner->island = &surface->GetTransform();
    services->AddComponent<SwordCatalogue>();
    // The scene's own weapon collection steps aside, so every bot is armed with the stand-in's sword.
    scene.Find("WeaponController")->SetActive(false);
    // So does its arena builder: the bots here are placed by hand on the test island.
    scene.Find("SpawnController")->SetActive(false);
    services->AddComponent<OneSkinCatalogue>();
  });
  // A fatal failure here ends SetUp and GoogleTest skips the test body, so session and player are
  // not used while still null.
  ASSERT_TRUE(app.StepUntil([] { return game::GUIController::Instance().FoundScreen<game::ScreenMenu>()->IsShown(); }, 600));
  session = &game::SwordsGame::Instance();
  player = engine::CreateGameObject("Player")->AddComponent<game::Player>();
  player->GetTransform().SetPosition(PlayerPlace());
  session->CharactersController()->AddCharacter(player);
  session->CharactersController()->SetCountBot(3);
  // The camera follows the player as in the game; it settles over the menu's first second.
  session->CameraController()->CameraFallow()->SetPlayerInfo(&player->GetTransform(), nullptr);
  app.RunFor(1);
}

// Receivers are gathered before the first is destroyed, so the search does not run over a changing
// scene. The spawner's drops and replacements are not reset, so a later case still sees the
// earlier entries.
void BotArenaTest::ClearArena() {
  SetState(game::StateGameEnum::Menu);
  session->CharactersController()->ClearCharacters();
  std::vector<combat_test::TestReceiver*> others;
  app.ActiveScene().FindObjectsOfType(others, true);
  for (combat_test::TestReceiver* other : others) engine::Destroy(&other->GetGameObject());
  app.Step(1);
}

bool BotArenaTest::InCameraView(const glm::vec3& position) const {
  return session->CameraController()->CheckInCameraFrustum(position);
}

const game::AIConfig& BotArenaTest::Config(const nlohmann::json& overrides) {
  nlohmann::json json = {{"MoveSpeed", 4},
                         {"RotateSpeed", 720},
                         {"TimeSpawnImmortality", 2},
                         {"AddSizeWeapon", 0.1f},
                         {"AddUltimate", 34},
                         {"VisibilityDistance", 3},
                         {"MinDelayAttack", 0.6f},
                         {"MaxDelayAttack", 0.9f},
                         {"GeneratedObjects", {{{"_minCount", 1}, {"_maxCount", 3}, {"_typeObject", "Money"}}}}};
  // Merging is by top-level key: overriding MoveSpeed keeps RotateSpeed at 720, but overriding
  // GeneratedObjects replaces the whole list.
  json.update(overrides);
  // Adding to the end of a deque leaves references to its elements valid, so configs handed out
  // earlier survive later calls; a vector could move them.
  return configs.emplace_back(json.get<game::AIConfig>());
}

// The config must outlive the bot, so pass one returned by Config and not a temporary.
game::AI* BotArenaTest::SpawnAI(const glm::vec3& position, const game::AIConfig& config, int index) {
  engine::GameObject* object = engine::Templates::Instantiate(game::content::AiFighterTemplate, position, glm::quat(1, 0, 0, 0));
  auto* bot = object->GetComponent<game::AI>();
  bot->Init(config, index);
  return bot;
}

game::AIBonus* BotArenaTest::SpawnBonus(const glm::vec3& position, const game::AIConfig& config, float waitStart, int index) {
  engine::GameObject* object = engine::Templates::Instantiate(game::content::AiBonusFighterTemplate, position,
                                                              glm::quat(1, 0, 0, 0));
  auto* bot = object->GetComponent<game::AIBonus>();
  // Init takes index before waitStart, the reverse of this helper's parameters; swapped numbers
  // would convert silently.
  bot->Init(config, index, waitStart);
  return bot;
}

void BotArenaTest::Play() { session->Play(); }

void BotArenaTest::SetState(game::StateGameEnum state) { game::GameManager::Instance().SetStateGame(state); }

// Height is ignored: (0, 5, 0) and (3, 1, 4) are 5 apart.
float PlanarDistance(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace bot_test
