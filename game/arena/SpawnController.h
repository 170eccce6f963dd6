#pragma once
// The arena builder. When the session starts it selects the level of the saved index, creates
// and scales the island of the level's world look, builds its navigation mesh, scatters the
// level's obstacles and pickups on free places, and over the next two frames creates the player
// and the bots and tells the fighters registry how many kills win. During play it creates the
// drops of dying bots and breaking objects, and a replacement for a bot that died out of view.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "game/arena/BotSetup.h"
#include "game/arena/LevelSelection.h"
#include "game/combat/TypeObject.h"
#include "game/combat/ai/IBotSpawner.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

struct LevelConfig;
struct WorldConfig;
struct ObjectsConfig;
struct ObjectsLocationConfig;
class Character;
class CharactersController;

class SpawnController final : public engine::Component, public IBotSpawner {
 public:
  // Radius of the free sphere a placement needs, world units.
  static constexpr float FreeRadius = 0.35f;
  // Extra samples after the first when the first place is occupied.
  static constexpr int PlacementRetries = 40;
  // Share of the level radius inside which fighters start: the rim is where a fighter falls off,
  // and nobody should start a round a step from the water.
  static constexpr float SafeSpawnShare = 0.6f;
  // A bot starts at least this far from the player, so nobody is cut down before they could move.
  static constexpr float BotStartGap = 3.0f;
  static constexpr int BotStartTries = 12;

  // A place where a bot of this normal level was first created.
  struct SpawnPoint {
    SpawnPoint(const glm::vec3& position, bool canUse) : position(position), canUse(canUse) {}
    glm::vec3 position;
    bool canUse;
  };

  // The scene's nodes: the island's parent, the arena centre (parent of obstacles and pickups)
  // and the fighters' parent; all outlive this component. Colliders on `spawnLayerMask` make a
  // place occupied.
  void SetNodes(engine::Transform* world, engine::Transform* objects, engine::Transform* characters, uint32_t spawnLayerMask);
  void SetBotSetup(BotSetup botSetup) { _botSetup = std::move(botSetup); }

  // The assets outlive the level.
  void Init(const LevelConfig* levelConfig, const WorldConfig* worldConfig, const ObjectsConfig* objectsConfig, int idLevel);
  void Init();
  void GenerateNewPlatform(float size);
  void CreateObjects();
  engine::Routine CreateCharacters();
  engine::Routine CreateBonusCharacters();
  // A replacement bot with the dead bot's index, placed where the camera does not look if it can.
  void CreateRandomCharacters(int indexCharacter) override;
  void GenerateObjects(TypeObject generateObjType, int count, const glm::vec3& transformPosition) override;

  // The fighter template of that kind from the fighters catalogue; empty when there is none.
  std::string GetCharacterTemplate(TypeObject typeObject) const;
  // The obstacle template of that kind: the look's, else the common one, else a random one of
  // the look's (logged).
  std::string GetObstacle(TypeObject typeObject) const;
  // A free place on the navigation mesh within `maxDistance` of `center`; an occupied one
  // (logged) after the retries fail.
  glm::vec3 GetNearPosition(const glm::vec3& center, float maxDistance) const;

  // Radius around the arena centre inside which the fighters of a normal level start.
  float SafeSpawnRadius() const;
  // The level's reward: the normal level's, or the bonus level's.
  int RewardLevel() const;
  // The island's node; none before the first level is built.
  engine::Transform* Island() const override;
  const std::optional<LevelSelection>& Selection() const { return _selection; }
  const ObjectsLocationConfig* CurrentObjectsLocationConfig() const { return _currentObjectsLocationConfig; }
  int CurrentLevel() const { return _currentLevel; }
  // Every obstacle and pickup created, in creation order (destroyed ones read as empty).
  const std::vector<engine::Ref<engine::GameObject>>& WorldObstacles() const { return _worldObstacles; }
  const std::vector<SpawnPoint>& SpawnList() const { return _spawnList; }
  engine::Transform* ObjectsCenter() const { return _spawnObjectPositionTransform; }
  engine::Transform* CharactersParent() const { return _spawnCharacterPositionTransform; }

 private:
  float LevelRadius() const;
  CharactersController* Registry() const;
  void ApplyWorldLook() const;
  // Bigger islands get a wider play view.
  void FitCameraToIsland() const;
  engine::GameObject* CreateObstacle(const std::string& name, const glm::vec3& position);
  Character* CreateFighter(TypeObject kind, const glm::vec3& position, float yawDegrees);
  // Usable points outside the view first, as the replacement rule orders them.
  const SpawnPoint* ChooseReplacementPoint() const;
  // A free place inside the safe radius, away from the player when one is found.
  glm::vec3 GetBotStartPosition(const glm::vec3& center) const;
  std::optional<glm::vec3> SampleFree(const glm::vec3& center, float maxDistance, bool& occupied) const;

  engine::Transform* _spawnWorldPositionTransform = nullptr;
  engine::Transform* _spawnObjectPositionTransform = nullptr;
  engine::Transform* _spawnCharacterPositionTransform = nullptr;
  uint32_t _spawnLayerMask = 0;
  BotSetup _botSetup = BotSetup::Default();

  const LevelConfig* _levelConfig = nullptr;
  const WorldConfig* _worldConfig = nullptr;
  const ObjectsConfig* _objectsConfig = nullptr;
  int _currentLevel = 0;
  std::optional<LevelSelection> _selection;
  const ObjectsLocationConfig* _currentObjectsLocationConfig = nullptr;
  engine::Ref<engine::GameObject> _currentPlatformSurface;
  std::vector<engine::Ref<engine::GameObject>> _worldObstacles;
  std::vector<SpawnPoint> _spawnList;
};

}  // namespace game
