/*
 * Keeps references to a level's fighters, counts kills against the bot target and, while a round
 * is played, runs a distance pass about every third frame. AddCharacter and RemoveBehaviour
 * maintain the list, whose references read empty once a fighter is destroyed. KillBot raises the
 * count, then CheckEndLevel recomputes the progress, tells the listeners and reports whether the
 * round is decided. The pass collects the live fighters, fills a distance table and hands each
 * fighter its own row.
 */
#include "game/combat/CharactersController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/combat/NpcDetector.h"
#include "game/combat/fighter/Player.h"
#include "game/core/GameManager.h"

namespace game {

namespace {

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& entry) { return entry.Is(item); });
}

}  // namespace

void CharactersController::Init(CameraController* cameraController, const CharactersConfig* charactersConfig) {
  _charactersConfig = charactersConfig;
  if (_npcDetector) _npcDetector->Init(this, cameraController);
  _progress = 0;
}

void CharactersController::SetCountBot(int count) {
  _countBot = count;
  _countKillBot = 0;
}

bool CharactersController::KillBot() {
  ++_countKillBot;
  return CheckEndLevel();
}

bool CharactersController::CheckEndLevel() {
  // With 3 of 12 bots killed the progress is 0.25; without the casts, integer division would give
  // 0 until the last kill.
  _progress = static_cast<float>(_countKillBot) / static_cast<float>(_countBot);
  // A copy: a listener may unsubscribe while it is told.
  const auto listeners = _progressListeners;
  for (const auto& listener : listeners) {
    // A listener destroyed by an earlier one in this loop reads as null here and is skipped.
    if (IProgressListener* live = listener.Get()) live->OnProgressChange(_progress);
  }
  return _countKillBot >= _countBot;
}

void CharactersController::AddCharacter(IDamageReceiver* character) {
  // A second registration is ignored, so no fighter is reported twice in a distance pass.
  if (!character || Contains(_characters, character)) return;
  _characters.push_back(engine::RefToInterface(character));
  if (character->GetTypeObject() == TypeObject::Player) _player = _characters.back();
}

void CharactersController::RemoveBehaviour(IDamageReceiver* character, bool needDestroy) {
  // Entries of fighters already destroyed are swept out along the way. The entry goes before the
  // object is destroyed.
  std::erase_if(_characters, [character](const auto& entry) { return entry.Is(character) || !entry.Get(); });
  if (needDestroy && character) engine::Destroy(&character->Node().GetGameObject());
}

void CharactersController::ClearCharacters() {
  // RemoveBehaviour erases from _characters, which would invalidate the iterators of a loop over
  // it, so the loop walks a copy.
  const auto characters = _characters;
  for (const auto& entry : characters) {
    IDamageReceiver* character = entry.Get();
    if (character && character->GetTypeObject() != TypeObject::Player) RemoveBehaviour(character, true);
  }
}

game::Player* CharactersController::GetPlayer() const { return dynamic_cast<game::Player*>(_player.Get()); }

void CharactersController::AddProgressListener(IProgressListener* listener) {
  if (listener && !Contains(_progressListeners, listener)) _progressListeners.push_back(engine::RefToInterface(listener));
}

void CharactersController::RemoveProgressListener(IProgressListener* listener) {
  std::erase_if(_progressListeners, [listener](const auto& entry) { return entry.Is(listener) || !entry.Get(); });
}

bool CharactersController::TryGetNearNpc(const glm::vec3& targetPosition, IDamageReceiver*& npcPresenter,
                                         float& minDistance) const {
  // Minus one stands for nothing found yet: the first bot that qualifies replaces it whatever its
  // distance. The caller gets it, with a null receiver, when no live bot is registered.
  minDistance = -1;
  npcPresenter = nullptr;
  for (const auto& entry : _characters) {
    IDamageReceiver* character = entry.Get();
    if (!character || character->GetTypeObject() == TypeObject::Player || character->IsDead()) continue;
    const float distance = glm::distance(character->Node().Position(), targetPosition);
    // The strict comparison keeps the earlier bot on a tie: with distances 5, 3 and 3 the second
    // one wins.
    if (minDistance < 0 || distance < minDistance) {
      minDistance = distance;
      npcPresenter = character;
    }
  }
  return minDistance >= 0;
}

bool CharactersController::TryGetNearNpcPosition(const glm::vec3& targetPosition, glm::vec3& nearPosition) const {
  IDamageReceiver* npc = nullptr;
  float distance = -1;
  if (!TryGetNearNpc(targetPosition, npc, distance)) {
    nearPosition = glm::vec3(0.0f);
    return false;
  }
  nearPosition = npc->Node().Position();
  return true;
}

void CharactersController::Update() {
  if (!GameManager::IsRoundPlayed()) return;
  // At a steady 0.02 s per frame the limit is 0.05994 s: two frames (0.04) are too few, the third
  // (0.06) runs the pass. _lastUpdateTime starts at minus infinity, so the very first check lets
  // the pass through.
  const float now = engine::Time::GameTime();
  // The small allowance keeps float rounding from turning every third frame into every fourth.
  if (now - _lastUpdateTime < 3.0f * engine::Time::DeltaTime() * 0.999f) return;
  UpdateDistances();
  _lastUpdateTime = now;
}

void CharactersController::UpdateDistances() {
  // Liveness and positions are read once per fighter, not once per pair.
  _alive.clear();
  _positions.clear();
  for (const auto& entry : _characters) {
    IDamageReceiver* character = entry.Get();
    if (!character || character->IsDead()) continue;
    _alive.push_back(character);
    _positions.push_back(character->Node().Position());
  }
  // Each pair's distance once: i to j and j to i round the same.
  const size_t count = _alive.size();
  _distances.resize(count * count);
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) {
      // The table is square and stored row by row: with 3 fighters, the pair 0 and 2 lands at
      // index 2 and at index 6. The diagonal is not written and may hold leftovers of an earlier
      // pass; the loop below steps over it.
      _distances[i * count + j] = _distances[j * count + i] = glm::distance(_positions[i], _positions[j]);
    }
  }
  for (size_t i = 0; i < count; ++i) {
    _seen.clear();
    for (size_t j = 0; j < count; ++j) {
      if (j != i) _seen.push_back({_distances[i * count + j], _alive[j]});
    }
    // _seen is refilled for the next fighter, so a receiver may use the span only during this
    // call.
    _alive[i]->UpdateDistances(_seen);
  }
}

}  // namespace game
