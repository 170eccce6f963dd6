/*
 * Creates render textures and keeps the named ones in a process-wide registry under a mutex. The
 * registry holds weak pointers, so a name never keeps a texture alive, and Find gives null once
 * its last owner lets go.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::atomic<uint64_t> nextTextureId{1};

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::weak_ptr<RenderTexture>> byName;
};

Registry& GetRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, std::string name)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _name(std::move(name)), _id(nextTextureId++) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, std::string name) {
  // The name is copied, not moved, because the registration below still needs it.
  std::shared_ptr<RenderTexture> texture(new RenderTexture(width, height, name));
  if (!name.empty()) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    // An older texture of this name stays valid for its owners but can no longer be found.
    registry.byName[name] = texture;
  }
  return texture;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
  Registry& registry = GetRegistry();
  std::lock_guard lock(registry.mutex);
  auto it = registry.byName.find(name);
  return it == registry.byName.end() ? nullptr : it->second.lock();
}

}  // namespace engine
