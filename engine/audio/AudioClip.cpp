/*
 * Holds the clips in one map by name, created when Registry is first called.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::map<std::string, std::unique_ptr<AudioClip>>& AudioClips::Registry() {
  static std::map<std::string, std::unique_ptr<AudioClip>> registry;
  return registry;
}

const AudioClip& AudioClips::Register(AudioClip clip) {
  auto& slot = Registry()[clip.name];
  // Registering a name again destroys the clip held before, and pointers Find gave to it dangle.
  slot = std::make_unique<AudioClip>(std::move(clip));
  return *slot;
}

const AudioClip* AudioClips::Find(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second.get();
}

}  // namespace engine
