/*
 * Finds or builds the one shared dictionary and remembers it through a reference, so a call made
 * after that object is gone searches again.
 */
#include "game/localization/DLocalizationManager.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

DLocalizationManager& DLocalizationManager::Instance() {
  static engine::Ref<DLocalizationManager> instance;
  if (DLocalizationManager* alive = instance.Get()) return *alive;
  DLocalizationManager* found = engine::FindObjectOfType<DLocalizationManager>();
  if (!found) {
    found = engine::CreateGameObject(AutoObjectName)->AddComponent<DLocalizationManager>();
    // Both settings must be in place before Init, which reads them while loading.
    found->resource = ResourceName;
    found->runtimeLanguageDefinition = true;
    found->Init();
  }
  instance = found;
  return *found;
}

void DLocalizationManager::Awake() { engine::DontDestroyOnLoad(&GetGameObject()); }

}  // namespace game
