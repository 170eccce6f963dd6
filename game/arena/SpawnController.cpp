/*
 * Builds one level from a saved index, then supplies it with replacement bots and drops while it
 * is played. SetNodes belongs before Init, whose first placements already use the nodes and the
 * layer mask. Init settles the selection and the world look, makes the island with its obstacles
 * at once, and starts a routine that creates the fighters over later frames. The navigation mesh
 * has to exist before free places are searched, since they are sampled on it. Later calls read the
 * selection and the start places stored along the way.
 */
#include "game/arena/SpawnController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/arena/config/LevelConfig.h"
#include "game/arena/config/ObjectsConfig.h"
#include "game/arena/config/ObjectsLocationConfig.h"
#include "game/arena/config/WorldConfig.h"
#include "game/arena/obstacles/WorldObstacleMoney.h"
#include "game/combat/CharactersController.h"
#include "game/combat/camera/CameraController.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/fighter/CharactersConfig.h"
#include "game/combat/fighter/Player.h"
#include "game/combat/fighter/PlayerConfig.h"
#include "game/core/LevelServices.h"

namespace game {

namespace {

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

float RandomYaw() { return engine::Random::Range(-180.0f, 180.0f); }

}  // namespace

void SpawnController::SetNodes(engine::Transform* world, engine::Transform* objects, engine::Transform* characters,
                               uint32_t spawnLayerMask) {
  _spawnWorldPositionTransform = world;
  _spawnObjectPositionTransform = objects;
  _spawnCharacterPositionTransform = characters;
  _spawnLayerMask = spawnLayerMask;
}

void SpawnController::Init(const LevelConfig* levelConfig, const WorldConfig* worldConfig, const ObjectsConfig* objectsConfig,
                           int idLevel) {
  _levelConfig = levelConfig;
  _worldConfig = worldConfig;
  _objectsConfig = objectsConfig;
  _currentLevel = idLevel;
  Init();
}

void SpawnController::Init() {
  // A missing configuration and an index that Select cannot place end the same way: there is no
  // selection, and the radius and reward getters then return 0.
  _selection = _levelConfig ? _levelConfig->Select(_currentLevel) : std::nullopt;
  if (!_selection) {
    engine::Log::Error("SpawnController: no level to build for index " + std::to_string(_currentLevel));
    return;
  }
  // From here on this is the slot within the location, no longer the saved index that was passed
  // in; on the bonus level it equals the number of normal levels.
  _currentLevel = _selection->Slot;
  const WorldData* world = _worldConfig ? _worldConfig->GetDataWorld(_selection->Look) : nullptr;
  _currentObjectsLocationConfig = world ? world->ObjectLocationConfig() : nullptr;
  if (!_currentObjectsLocationConfig) {
    engine::Log::Error("SpawnController: no world look " + std::to_string(static_cast<int>(_selection->Look)));
    return;
  }
  ApplyWorldLook();
  FitCameraToIsland();
  // The scale is the level radius over the radius the platform has at scale 1: a level of radius
  // 15 on a platform of 10 gives 1.5. An island that is still alive is kept together with its
  // obstacles, because only GenerateNewPlatform calls CreateObjects from here.
  if (!_currentPlatformSurface.Get()) GenerateNewPlatform(LevelRadius() / _currentObjectsLocationConfig->BaseRadiusPlatform());
  StartRoutine(_selection->IsBonus() ? CreateBonusCharacters() : CreateCharacters());
}

// Reads the look's configuration without a test, so it may run only after Init has found one. The
// change applies to the whole scene.
void SpawnController::ApplyWorldLook() const {
  GetGameObject().GetScene().System<engine::RenderSettings>().SetEnvironment(
      _currentObjectsLocationConfig->Palette().ToEnvironment());
}

void SpawnController::FitCameraToIsland() const {
  CameraController* camera = LevelServices::Find<CameraController>();
  if (CameraFollow* follow = camera ? camera->CameraFallow() : nullptr) follow->FitIsland(LevelRadius());
}

float SpawnController::LevelRadius() const { return _selection ? _selection->Radius() : 0.0f; }

// A level of radius 20 gives 12, which leaves the outer 8 units free of starting fighters.
float SpawnController::SafeSpawnRadius() const { return LevelRadius() * SafeSpawnShare; }

int SpawnController::RewardLevel() const { return _selection ? _selection->Reward() : 0; }

engine::Transform* SpawnController::Island() const {
  engine::GameObject* island = _currentPlatformSurface.Get();
  return island ? &island->GetTransform() : nullptr;
}

CharactersController* SpawnController::Registry() const { return LevelServices::Find<CharactersController>(); }

void SpawnController::GenerateNewPlatform(float size) {
  engine::GameObject* island = engine::Templates::Instantiate(_currentObjectsLocationConfig->Platform(),
                                                              _spawnWorldPositionTransform);
  if (!island) return;
  _currentPlatformSurface = island;
  // The order matters: the scale comes before the mesh is built, so that the mesh fits the
  // island's final size, and the obstacles come last, because their places are sampled on that
  // mesh.
  island->GetTransform().SetLocalScale(glm::vec3(size));
  if (auto* surface = island->GetComponentInChildren<engine::NavMeshSurface>()) {
    surface->BuildNavMesh();
  } else {
    // Not fatal: the island stays and its obstacles are still created.
    engine::Log::Error("SpawnController: the island " + island->Name() + " has no navigation surface");
  }
  CreateObjects();
}

// Starts by destroying what the list still holds, which includes drops made during play, since
// CreateObstacle records both. Entries already destroyed read as empty and are skipped.
void SpawnController::CreateObjects() {
  for (const auto& obstacle : _worldObstacles) {
    if (engine::GameObject* live = obstacle.Get()) engine::Destroy(live);
  }
  _worldObstacles.clear();
  const LevelData* level = _selection ? _selection->Level() : nullptr;
  // The bonus level has no obstacle list, so there this only clears the old objects.
  if (!level) return;
  const glm::vec3 center = _spawnObjectPositionTransform ? _spawnObjectPositionTransform->Position() : glm::vec3(0.0f);
  for (const ObstacleData& data : level->ObstaclesData()) {
    // The name is settled once per entry. If the kind is unknown and a random template is taken,
    // an entry with a count of 5 gives five of the same template, not a mixture.
    const std::string name = GetObstacle(data.TypeObject());
    for (int i = 0; i < data.ObstacleCount(); ++i) CreateObstacle(name, GetNearPosition(center, level->Radius()));
  }
}

engine::GameObject* SpawnController::CreateObstacle(const std::string& name, const glm::vec3& position) {
  engine::GameObject* object = engine::Templates::Instantiate(name, position, glm::quat(1, 0, 0, 0),
                                                              _spawnObjectPositionTransform);
  if (object) _worldObstacles.emplace_back(object);
  return object;
}

std::string SpawnController::GetObstacle(TypeObject typeObject) const {
  // Takes the place of the look's list while no look is chosen, so the search and the fallback
  // below need no separate case.
  static const std::vector<ObstacleInfo> none;
  const std::vector<ObstacleInfo>& local = _currentObjectsLocationConfig ? _currentObjectsLocationConfig->ObstaclesInfo() : none;
  if (const ObstacleInfo* info = FindObstacleInfo(local, typeObject)) return info->ObjectObstacle();
  if (_objectsConfig) {
    if (const ObstacleInfo* info = FindObstacleInfo(_objectsConfig->ObstaclesInfo(), typeObject)) {
      return info->ObjectObstacle();
    }
  }
  engine::Log::Error("Not found object = " + TypeObjectName(typeObject));
  if (local.empty()) return {};
  return local[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(local.size())))].ObjectObstacle();
}

// Makes one attempt: a random point in the ball around the centre is moved onto the navigation
// mesh, and a small sphere there is tested for colliders. When no mesh is in reach the result is
// empty and `occupied` is false, so callers must check the result as well as the flag.
std::optional<glm::vec3> SpawnController::SampleFree(const glm::vec3& center, float maxDistance, bool& occupied) const {
  engine::Scene& scene = GetGameObject().GetScene();
  const glm::vec3 point = center + engine::Random::InsideUnitSphere() * maxDistance;
  const std::optional<glm::vec3> onMesh = scene.System<engine::NavMesh>().SamplePosition(point, maxDistance);
  // The sphere is centred on the floor itself, so the mask has to leave out the ground's layer, or
  // each place on it would count as occupied.
  occupied = onMesh && !scene.System<engine::PhysicsWorld>().OverlapSphere(*onMesh, FreeRadius, _spawnLayerMask).empty();
  return onMesh;
}

// Takes at most 41 samples, the first and 40 retries, and returns the first free one. If all fail,
// the first sample is used although it is occupied, or the centre if that sample found no mesh, so
// the caller gets a position in any case.
glm::vec3 SpawnController::GetNearPosition(const glm::vec3& center, float maxDistance) const {
  bool occupied = false;
  const std::optional<glm::vec3> first = SampleFree(center, maxDistance, occupied);
  if (first && !occupied) return *first;
  for (int retry = 0; retry < PlacementRetries; ++retry) {
    const std::optional<glm::vec3> next = SampleFree(center, maxDistance, occupied);
    if (next && !occupied) return *next;
  }
  engine::Log::Error("NOT FOUND");
  return first.value_or(center);
}

glm::vec3 SpawnController::GetBotStartPosition(const glm::vec3& center) const {
  const CharactersController* registry = Registry();
  const IDamageReceiver* player = registry ? registry->GetPlayerReceiver() : nullptr;
  glm::vec3 position = GetNearPosition(center, SafeSpawnRadius());
  // Without a registered player there is nobody to keep away from, and the first place will do.
  if (!player) return position;
  const glm::vec3 from = player->Node().Position();
  // Draws at most 12 places in all and keeps the last one even if it is still too close. The
  // distance ignores height: with the player at the origin, x 2 and z 2 give about 2.83 and are
  // drawn again, while x 3 and z 1 give about 3.16 and are accepted.
  for (int tries = 1; tries < BotStartTries && glm::length(glm::vec2(position.x - from.x, position.z - from.z)) < BotStartGap;
       ++tries) {
    position = GetNearPosition(center, SafeSpawnRadius());
  }
  return position;
}

std::string SpawnController::GetCharacterTemplate(TypeObject typeObject) const {
  const CharactersController* registry = Registry();
  const CharactersConfig* catalogue = registry ? registry->CharacterConfig() : nullptr;
  const CharactersInfo* info = catalogue ? catalogue->Find(typeObject) : nullptr;
  if (!info) {
    engine::Log::Error("SpawnController: no fighter template of kind " + TypeObjectName(typeObject));
    return {};
  }
  return info->ObjectCharacter();
}

// Returns the fighter before its Init, which the caller must run with the right configuration and
// index. The result is null when the kind has no template, when nothing is created, or when the
// new object has no Character; in that last case the object is destroyed so that it does not stay
// in the arena.
Character* SpawnController::CreateFighter(TypeObject kind, const glm::vec3& position, float yawDegrees) {
  const std::string name = GetCharacterTemplate(kind);
  if (name.empty()) return nullptr;
  engine::GameObject* object = engine::Templates::Instantiate(name, position, Yaw(yawDegrees), _spawnCharacterPositionTransform);
  Character* fighter = object ? object->GetComponent<Character>() : nullptr;
  if (object && !fighter) {
    engine::Log::Error("SpawnController: the template " + name + " makes no fighter");
    engine::Destroy(object);
  }
  return fighter;
}

// Spreads the work over two frame waits: the registry is cleared at once, the player comes after
// the first wait and the bots after the second. The player has to come first, because
// GetBotStartPosition measures each bot's distance from the registered one.
engine::Routine SpawnController::CreateCharacters() {
  if (CharactersController* registry = Registry()) registry->ClearCharacters();
  co_await engine::NextFrame();

  const LevelData* level = _selection->Level();
  const glm::vec3 center = _spawnObjectPositionTransform ? _spawnObjectPositionTransform->Position() : glm::vec3(0.0f);
  CharactersController* registry = Registry();
  // A player still registered after the clearing is kept, and no second one is created.
  if (registry && !registry->GetPlayerReceiver()) {
    const PlayerConfig* config = LevelServices::Find<const PlayerConfig>();
    Character* player = CreateFighter(TypeObject::Player, GetNearPosition(center, SafeSpawnRadius()), 180.0f);
    if (player && config) player->Init(*config, 0);
  }
  // The player has index 0, so bots count from 1. The index advances even when a bot could not be
  // created, which ties it to the position in the configuration list.
  int index = 1;
  _spawnList.clear();
  co_await engine::NextFrame();

  for (const std::string& configName : level->AiConfigs()) {
    const glm::vec3 position = GetBotStartPosition(center);
    // Stored before the bot is created, so the place serves later replacements even if that
    // creation fails.
    _spawnList.emplace_back(position, true);
    Character* bot = CreateFighter(TypeObject::AI, position, RandomYaw());
    if (bot) _botSetup.initBot(*bot, _botSetup.loadConfig(configName), index);
    ++index;
  }
  // Looked up again, because the pointer above was taken before a frame wait and the registry may
  // have gone since.
  if (CharactersController* live = Registry()) live->SetCountBot(level->KillsToWin());
}

engine::Routine SpawnController::CreateBonusCharacters() {
  co_await engine::NextFrame();

  if (CharactersController* registry = Registry()) registry->ClearCharacters();
  const glm::vec3 center = _spawnObjectPositionTransform ? _spawnObjectPositionTransform->Position() : glm::vec3(0.0f);
  CharactersController* registry = Registry();
  if (registry && !registry->GetPlayerReceiver()) {
    const PlayerConfig* config = LevelServices::Find<const PlayerConfig>();
    // The player stands exactly at the centre, without a search for a free place, because the
    // rings of bots are laid out around that point.
    Character* fighter = CreateFighter(TypeObject::Player, center, 180.0f);
    if (fighter && config) fighter->Init(*config, 0);
    // The endless ultimate belongs to Player alone, so a template that makes another kind of
    // Character goes without it.
    if (auto* player = dynamic_cast<Player*>(fighter)) player->StartInfinityUltimate();
  }
  co_await engine::NextFrame();

  int index = 1;
  _spawnList.clear();
  for (const BonusesAiData& ring : _selection->Bonus()->AiData()) {
    // An empty ring is skipped before its configuration is loaded.
    if (ring.CountAi() <= 0) continue;
    const CharacterConfig& config = _botSetup.loadConfig(ring.AiConfig());
    for (int j = 0; j < ring.CountAi(); ++j) {
      // Spreads the ring's bots evenly over the full circle: with 8 bots the step is 45 degrees,
      // and the bot with j = 2 stands at 90 degrees, straight along +z from the centre. These
      // places are used as computed, without the mesh or the occupancy test.
      const float angle = glm::radians(360.0f / static_cast<float>(ring.CountAi()) * static_cast<float>(j));
      const float radius = static_cast<float>(ring.RadiusSpawn());
      const glm::vec3 position = center + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
      Character* bot = CreateFighter(TypeObject::AiBonus, position, RandomYaw());
      if (bot) _botSetup.initBonusBot(*bot, config, index, ring.WaitStart());
      // Runs on across the rings: rings of 4 and 6 bots get indices 1 to 4 and 5 to 10.
      ++index;
    }
  }
  if (CharactersController* live = Registry()) live->SetCountBot(_selection->KillsToWin());
}

// Sorts the start places into four lists, where one place can be in several, and draws at random
// from the first list that is not empty. If three places are usable and one of them is out of
// view, that one is chosen. The result is null only when no places are stored; otherwise it points
// into _spawnList and is valid until that list changes.
const SpawnController::SpawnPoint* SpawnController::ChooseReplacementPoint() const {
  std::vector<const SpawnPoint*> usableHidden;
  std::vector<const SpawnPoint*> usable;
  std::vector<const SpawnPoint*> hidden;
  std::vector<const SpawnPoint*> all;
  for (const SpawnPoint& point : _spawnList) {
    const bool inView = CameraController::IsInLevelView(point.position);
    all.push_back(&point);
    if (!inView) hidden.push_back(&point);
    if (point.canUse) usable.push_back(&point);
    if (point.canUse && !inView) usableHidden.push_back(&point);
  }
  for (const auto* candidates : {&usableHidden, &usable, &hidden, &all}) {
    if (!candidates->empty()) {
      return (*candidates)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates->size())))];
    }
  }
  return nullptr;
}

// The configuration is drawn at random from the level's list, so the newcomer may differ from the
// bot it replaces and shares only its index. Nothing happens on a bonus level, before a level is
// selected, or when there are no configurations or start places.
void SpawnController::CreateRandomCharacters(int indexCharacter) {
  const LevelData* level = _selection ? _selection->Level() : nullptr;
  if (!level || level->AiConfigs().empty()) return;
  const auto& configs = level->AiConfigs();
  const std::string& configName = configs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(configs.size())))];
  const SpawnPoint* point = ChooseReplacementPoint();
  if (!point) return;
  Character* bot = CreateFighter(TypeObject::AI, point->position, RandomYaw());
  if (bot) _botSetup.initBot(*bot, _botSetup.loadConfig(configName), indexCharacter);
}

// All the objects are created at the same position, and a count of zero or less creates none. They
// join the obstacle list, so the next CreateObjects removes those that are left.
void SpawnController::GenerateObjects(TypeObject generateObjType, int count, const glm::vec3& transformPosition) {
  const std::string name = GetObstacle(generateObjType);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = CreateObstacle(name, transformPosition);
    // Only dropped coins need the extra Init; the coins that CreateObjects scatters do not get
    // this call.
    if (!object || generateObjType != TypeObject::Money) continue;
    if (auto* coin = object->GetComponent<WorldObstacleMoney>()) coin->Init();
  }
}

}  // namespace game
