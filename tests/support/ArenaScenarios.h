#pragma once
// A game session cut down to what the arena builder and the player's fighter need: the fighters
// registry, the camera, the joystick reader, the weapon collection and the builder with its
// scene nodes, over a small authored level list. The bots are stand-ins that record their
// set-up, registered as the templates of a test fighter catalogue.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/arena/config/LevelConfig.h"
#include "game/combat/fighter/Character.h"
#include "game/combat/fighter/CharacterConfig.h"
#include "game/combat/fighter/CharactersConfig.h"
#include "game/combat/fighter/PlayerConfig.h"

namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace game {
class CharactersController;
class SpawnController;
class SwordsGame;
}  // namespace game

namespace test {

inline constexpr const char* StandInBotTemplate = "Test_StandInBot";
inline constexpr const char* StandInBonusBotTemplate = "Test_StandInBonusBot";

// A bot that only stands, registers and dies when hit.
class ArenaStandInBot final : public game::Character {
 public:
  game::TypeObject GetTypeObject() const override { return _kind; }
  std::optional<game::InfoDamage> GetDamage() override;
  bool IsDead() const override { return _dead; }
  void UpdateDistance(float, game::IDamageReceiver&) override {}
  void Init(const game::CharacterConfig& config, int indexCharacter) override;

  void SetKind(game::TypeObject kind) { _kind = kind; }
  float waitStart = -1;  // set by the bonus set-up

 private:
  game::TypeObject _kind = game::TypeObject::AI;
  bool _dead = false;
};

// Two normal levels (radius 7: 2 bots, 3 crates, 2 coins; radius 9: 3 bots) and a bonus level
// with a ring of 4 bots at radius 6 and an empty ring, on the Meadow look.
nlohmann::json ArenaLevelsJson();

struct ArenaSession {
  game::SwordsGame* session = nullptr;
  game::SpawnController* spawn = nullptr;
  game::CharactersController* registry = nullptr;
  engine::Camera* camera = nullptr;
};

// Builds the session in `scene`; the builder is not started.
ArenaSession BuildArenaSession(engine::Scene& scene);
// Registers the arena, fighter, weapon and skin templates and the stand-in bots (once).
void RegisterArenaTestTemplates();
// Starts the builder on saved level `idLevel` with the game's world assets.
void StartArena(const ArenaSession& arena, const game::LevelConfig& levels, int idLevel);

}  // namespace test
