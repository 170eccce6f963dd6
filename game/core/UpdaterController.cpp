#include "game/core/UpdaterController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"

namespace game {

void UpdaterController::AddBehaviour(IUpdatable* behaviour) {
  if (!behaviour) return;
  const bool known = std::any_of(_behaviours.begin(), _behaviours.end(), [&](const auto& entry) { return entry.Is(behaviour); });
  if (!known) _behaviours.push_back(engine::Ref<IUpdatable>(behaviour, behaviour->Obj()));
}

void UpdaterController::RemoveBehaviour(IUpdatable* behaviour) {
  std::erase_if(_behaviours, [&](const auto& entry) { return entry.Is(behaviour); });
}

void UpdaterController::Update() {
  if (GameManager::Instance().CurrentStateGame() != StateGameEnum::Game) return;
  const float now = engine::Time::GameTime();
  // With game time stopped the frame lasts 0, so every frame passes (the receivers still tick).
  // The small allowance keeps float rounding from turning every third frame into every fourth.
  if (now - _lastUpdateTime < 3.0f * engine::Time::DeltaTime() * 0.999f) return;
  // The length is read again each step: receivers added by a tick are ticked in this pass.
  for (size_t i = 0; i < _behaviours.size(); ++i) {
    IUpdatable* behaviour = _behaviours[i].Get();
    if (behaviour && behaviour->Obj().ActiveSelf()) behaviour->OnUpdate();
  }
  _lastUpdateTime = now;
}

}  // namespace game
