/*
 * Replaces the active scene with one made by a registered builder. LoadScene and LoadSceneAsync
 * only record a request, and the later one drops the earlier; AdvanceAsyncLoad turns a finished
 * asynchronous load into a pending name, and ApplyPendingLoad carries that out through Replace.
 * LoadSceneNow goes to Replace directly.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _persistent(std::make_unique<Scene>(engine, "DontDestroyOnLoad")),
      _active(std::make_unique<Scene>(engine, "")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { _builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
    return;
  }
  _asyncLoad.reset();
  _pendingLoad = name;
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto operation = std::make_shared<AsyncOperation>();
  operation->_sceneName = name;
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
    // Not stored in _asyncLoad, so this operation stays at progress 0 and is never done.
    return operation;
  }
  _pendingLoad.reset();
  _asyncLoad = operation;
  return operation;
}

void SceneManager::LoadSceneNow(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' cannot be loaded: no scene of that name is registered");
    return;
  }
  Replace(name);
}

void SceneManager::AdvanceAsyncLoad() {
  if (!_asyncLoad || _asyncLoad->_done) return;
  ++_asyncLoad->_framesTaken;
  // With four frames the progress reads 0.25, 0.5, 0.75 and 1. The cap matters when the frame
  // count is lowered midway: 3 frames taken and a new count of 2 would give 4 / 2 = 2.
  _asyncLoad->_progress = std::min(1.0f, static_cast<float>(_asyncLoad->_framesTaken) / static_cast<float>(_asyncLoadFrames));
  if (_asyncLoad->_framesTaken >= _asyncLoadFrames) {
    _asyncLoad->_done = true;
    _pendingLoad = _asyncLoad->_sceneName;
  }
}

void SceneManager::ApplyPendingLoad() {
  if (!_pendingLoad) return;
  const std::string name = *_pendingLoad;
  // Cleared before Replace, so a load requested by a hook or builder during the replacement is
  // kept for the next call.
  _pendingLoad.reset();
  _asyncLoad.reset();
  Replace(name);
}

void SceneManager::Replace(const std::string& name) {
  _active->DestroyEverything();
  _active = std::make_unique<Scene>(_engine, name);
  // Until EndConstruction, components the builder adds to active objects have their Awake queued,
  // not run on the spot while the scene is half built.
  _engine.BeginConstruction();
  _builders.at(name)(*_active);
  _engine.EndConstruction();
  SceneLoaded.Invoke(*_active);
}

void SceneManager::DestroyAll() {
  _active->DestroyEverything();
  _persistent->DestroyEverything();
}

}  // namespace engine
