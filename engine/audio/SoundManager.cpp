/*
 * Keeps one entry per handle in _playing and passes each change on to the backend, so queries are
 * answered without asking the device. Start adds an entry; Stop and StopAll remove it, and Update
 * drops one-shots whose time on the engine's real-time clock is up. Stop, Pause and Resume ignore
 * a handle that has no entry. Shutdown has to run before destruction, because the scene callback
 * holds `this` and only Shutdown unsubscribes it.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>

namespace engine {

SoundManager::SoundManager() : _backend(std::make_unique<NullAudioBackend>()) {
  _sceneSubscription = Engine::Current().Scenes().SceneLoaded.Subscribe([this](Scene&) { StopSceneSounds(); });
}

SoundManager::~SoundManager() = default;

SoundManager& SoundManager::Instance() { return Engine::Current().System<SoundManager>(); }

void SoundManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Null installs the silent backend, so _backend can be called without a check.
  _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

int SoundManager::PlayMusic(const AudioClip* clip, const SoundDef& def) { return Start(clip, true, def); }

int SoundManager::PlaySound(const AudioClip* clip, const SoundDef& def) { return Start(clip, false, def); }

int SoundManager::Start(const AudioClip* clip, bool music, const SoundDef& def) {
  if (!clip) return -1;
  const int id = _nextId++;
  // Filled by position, so the order must match the members of Playing.
  Playing entry{clip, music, def.loop, def.persist, def.volume, def.fadeOut};
  entry.endsAt = def.loop ? 0 : Engine::Current().RealtimeSinceStartup() + clip->Length();
  _playing.emplace(id, entry);
  _backend->Play(id, *clip, def.loop, EffectiveVolume(entry), def.fadeIn);
  return id;
}

void SoundManager::Stop(int id) {
  auto it = _playing.find(id);
  if (it == _playing.end()) return;
  _backend->Stop(id, it->second.fadeOut);
  _playing.erase(it);
}

void SoundManager::Pause(int id) {
  auto it = _playing.find(id);
  if (it == _playing.end() || it->second.paused) return;
  it->second.paused = true;
  _backend->SetPaused(id, true);
}

void SoundManager::Resume(int id) {
  auto it = _playing.find(id);
  if (it == _playing.end() || !it->second.paused) return;
  it->second.paused = false;
  if (!it->second.loop) it->second.endsAt = Engine::Current().RealtimeSinceStartup() + it->second.clip->Length();
  _backend->SetPaused(id, false);
}

bool SoundManager::IsPlaying(int id) const {
  auto it = _playing.find(id);
  return it != _playing.end() && !it->second.paused;
}

bool SoundManager::IsPaused(int id) const {
  auto it = _playing.find(id);
  return it != _playing.end() && it->second.paused;
}

// Pause changes entries but neither adds nor removes any, so calling it inside the loop keeps the
// iteration valid.
void SoundManager::PauseAllMusic() {
  for (auto& [id, entry] : _playing) {
    if (entry.music) Pause(id);
  }
}

void SoundManager::ResumeAllMusic() {
  for (auto& [id, entry] : _playing) {
    if (entry.music) Resume(id);
  }
}

void SoundManager::StopAll() {
  // Stops at once, ignoring each entry's own fadeOut.
  for (auto& [id, entry] : _playing) _backend->Stop(id, 0);
  _playing.clear();
}

void SoundManager::SetGlobalSoundsVolume(float volume) {
  _soundVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void SoundManager::SetGlobalMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void SoundManager::SetListenerVolume(float volume) {
  _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void SoundManager::StopSceneSounds() {
  // Handles are collected first because Stop erases from _playing, which would break a loop over
  // it.
  std::vector<int> ending;
  for (const auto& [id, entry] : _playing) {
    if (!entry.persist) ending.push_back(id);
  }
  for (int id : ending) Stop(id);
}

float SoundManager::EffectiveVolume(const Playing& entry) const {
  // A volume of 0.5 with music at 0.8 and the listener at 0.5 gives 0.2.
  return entry.volume * (entry.music ? _musicVolume : _soundVolume) * _listenerVolume;
}

void SoundManager::ApplyVolumes() {
  for (const auto& [id, entry] : _playing) _backend->SetVolume(id, EffectiveVolume(entry));
}

void SoundManager::Update() {
  const double now = Engine::Current().RealtimeSinceStartup();
  // The backend isn't told, since a one-shot ends there by itself. Paused entries stay, however
  // late it is, so they can be resumed.
  std::erase_if(_playing, [now](const auto& item) {
    const Playing& entry = item.second;
    return !entry.loop && !entry.paused && entry.endsAt <= now;
  });
}

void SoundManager::Shutdown() {
  Engine::Current().Scenes().SceneLoaded.Unsubscribe(_sceneSubscription);
  StopAll();
}

}  // namespace engine
