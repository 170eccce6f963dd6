#pragma once
// The game scene at its menu with a flat round island (navigation mesh and collider), a player
// standing at its centre, and stand-ins for the arena builder and the weapon collection, so bots
// can be made from their real templates.

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/combat/ISkinCatalogue.h"
#include "game/combat/ai/AIConfig.h"
#include "game/combat/ai/IBotSpawner.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/weapon/IWeaponCatalogue.h"
#include "game/session/SwordsGame.h"
#include "tests/game/combat/CombatTestReceivers.h"
#include "tests/support/TestApp.h"

namespace game {
class AI;
class AIBonus;
class BotCharacter;
}  // namespace game

namespace bot_test {

// Records what the bots ask of the arena builder.
class RecordingSpawner final : public engine::Component, public game::IBotSpawner {
 public:
  struct Drop {
    game::TypeObject type;
    int count;
    glm::vec3 position;
  };

  engine::Transform* Island() const override { return island; }
  void GenerateObjects(game::TypeObject type, int count, const glm::vec3& position) override {
    drops.push_back({type, count, position});
  }
  void CreateRandomCharacters(int indexCharacter) override { replacements.push_back(indexCharacter); }

  engine::Transform* island = nullptr;
  std::vector<Drop> drops;
  std::vector<int> replacements;
};

// Dresses every fighter in the first skin.
class OneSkinCatalogue final : public engine::Component, public game::ISkinCatalogue {
 public:
  int SkinCount() const override { return 1; }
  std::string SkinTemplate(int index) const override;
};

// Hands out the simple sword for every kind.
class SwordCatalogue final : public engine::Component, public game::IWeaponCatalogue {
 public:
  const game::WeaponConfig* GetWeaponConfig(game::TypeWeaponEnum type) const override;
};

class BotArenaTest : public ::testing::Test {
 protected:
  static constexpr float IslandRadius = 10;

  void SetUp() override;

  // An AIConfig with quick, known values; `overrides` replaces any of them.
  const game::AIConfig& Config(const nlohmann::json& overrides = nlohmann::json::object());
  game::AI* SpawnAI(const glm::vec3& position, const game::AIConfig& config, int index = 1);
  game::AIBonus* SpawnBonus(const glm::vec3& position, const game::AIConfig& config, float waitStart, int index = 1);
  void Play();
  void SetState(game::StateGameEnum state);
  // Runs until the protection after play has worn off.
  void WaitOutProtection() { app.RunFor(2.1f); }
  // Back to the menu without bots or test fighters, for the next case of a table.
  void ClearArena();
  bool InCameraView(const glm::vec3& position) const;
  // Far from the bots' places in the tests, out of their sight.
  glm::vec3 PlayerPlace() const { return {0, 0, -8}; }
  // A point on the island that the camera sees, and one that it does not.
  glm::vec3 InView() const { return {0, 0, 3}; }
  glm::vec3 OutOfView() const { return {8, 0, 0}; }

  test::TestApp app;
  game::SwordsGame* session = nullptr;
  game::Player* player = nullptr;
  RecordingSpawner* spawner = nullptr;
  std::deque<game::AIConfig> configs;  // the bots keep pointers to them
};

float PlanarDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace bot_test
