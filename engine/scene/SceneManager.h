#pragma once
// Scenes registered by name as builder functions; one active scene plus the scene of objects kept
// across loads. A load replaces the active scene at the end of the frame in which it completes.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

// The progress of an asynchronous scene load, from 0 to 1 over several frames.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  // True in the frame at whose end the new scene replaces the old one.
  bool IsDone() const { return _done; }
  const std::string& SceneName() const { return _sceneName; }

 private:
  friend class SceneManager;
  std::string _sceneName;
  float _progress = 0;
  bool _done = false;
  int _framesTaken = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;

  // Replaces the active scene at the end of this frame. An unknown name is logged and ignored.
  void LoadScene(const std::string& name);
  // Reports progress over AsyncLoadFrames() frames, then replaces the active scene.
  std::shared_ptr<const AsyncOperation> LoadSceneAsync(const std::string& name);
  // Replaces the active scene at once; for start-up and tests, never from inside a frame.
  void LoadSceneNow(const std::string& name);

  int AsyncLoadFrames() const { return _asyncLoadFrames; }
  void SetAsyncLoadFrames(int frames) { _asyncLoadFrames = frames < 1 ? 1 : frames; }

  Scene& ActiveScene() const { return *_active; }
  // Holds the objects marked to survive scene loads.
  Scene& PersistentScene() const { return *_persistent; }

  // Raised after a new scene has been built and woken, before its first frame.
  Event<Scene&> SceneLoaded;

  // The persistent scene first, then the active one.
  template <class F>
  void ForEachLoadedScene(F&& visit) const {
    visit(*_persistent);
    visit(*_active);
  }

  // Frame hooks, called by the engine.
  void AdvanceAsyncLoad();
  void ApplyPendingLoad();
  void DestroyAll();

 private:
  void Replace(const std::string& name);

  Engine& _engine;
  std::map<std::string, Builder> _builders;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Scene> _active;
  std::optional<std::string> _pendingLoad;
  std::shared_ptr<AsyncOperation> _asyncLoad;
  int _asyncLoadFrames = 4;
};

}  // namespace engine
