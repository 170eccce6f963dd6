#pragma once
// The registry of the live fighters of a level: the player, the bots, the kill count that
// decides the round and its progress listeners. A few times per second it tells every live
// fighter its distance to every other one (the bots' only way of perceiving each other).

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/IProgressListener.h"
#include "game/combat/fighter/Player.h"

namespace game {

class CameraController;
class CharactersConfig;
class NpcDetector;

class CharactersController final : public engine::Component {
 public:
  // The off-screen arrow of the scene, in the session's tree.
  void SetNpcDetector(NpcDetector* npcDetector) { _npcDetector = npcDetector; }

  // `charactersConfig` is an asset that outlives the level.
  void Init(CameraController* cameraController, const CharactersConfig* charactersConfig);
  const CharactersConfig* CharacterConfig() const { return _charactersConfig; }

  // The number of kills that wins the level; restarts the count.
  void SetCountBot(int count);
  // Counts one killed bot; true when the kills have reached the level's bot count.
  bool KillBot();
  bool CheckEndLevel();
  int CountBot() const { return _countBot; }
  int CountKilled() const { return _countKillBot; }
  float Progress() const { return _progress; }

  void AddCharacter(IDamageReceiver* character);
  void RemoveBehaviour(IDamageReceiver* character, bool needDestroy);
  // Removes and destroys every registered fighter but the player.
  void ClearCharacters();
  size_t CharacterCount() const { return _characters.size(); }
  // The registered fighters in registration order; entries of destroyed ones read empty.
  const std::vector<engine::Ref<IDamageReceiver>>& Characters() const { return _characters; }

  IDamageReceiver* GetPlayerReceiver() const { return _player.Get(); }
  // The registered player as the player's fighter.
  game::Player* GetPlayer() const;

  void AddProgressListener(IProgressListener* listener);
  void RemoveProgressListener(IProgressListener* listener);

  // The live bot nearest to `targetPosition`; on equal distances the earlier registered.
  bool TryGetNearNpc(const glm::vec3& targetPosition, IDamageReceiver*& npcPresenter, float& minDistance) const;
  bool TryGetNearNpcPosition(const glm::vec3& targetPosition, glm::vec3& nearPosition) const;

  // One distance pass over every ordered pair of live fighters, now.
  void UpdateDistances();

 protected:
  void Update() override;

 private:
  NpcDetector* _npcDetector = nullptr;
  const CharactersConfig* _charactersConfig = nullptr;
  engine::Ref<IDamageReceiver> _player;
  std::vector<engine::Ref<IDamageReceiver>> _characters;
  std::vector<engine::Ref<IProgressListener>> _progressListeners;
  // Scratch of the distance pass.
  std::vector<IDamageReceiver*> _alive;
  std::vector<glm::vec3> _positions;
  std::vector<float> _distances;  // row i, column j: from fighter i to fighter j
  std::vector<SeenFighter> _seen;
  float _progress = 0;
  int _countBot = 0;
  int _countKillBot = 0;
  float _lastUpdateTime = -std::numeric_limits<float>::infinity();  // game time of the last pass
};

}  // namespace game
