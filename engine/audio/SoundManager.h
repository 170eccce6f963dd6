#pragma once
// Music and sounds by clip, each with a handle: loop, pause, resume and stop by handle; pause and
// resume all music; global sound and music volumes; the listener volume (muted under an ad).
// The manager keeps the state (so headless runs and tests see it); a backend makes the noise.

#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

// How a sound or music plays; the defaults are a one-shot at full volume that the next scene
// load stops.
struct SoundDef {
  float volume = 1;
  bool loop = false;
  // Survives scene loads; others stop when the active scene is replaced.
  bool persist = false;
  float fadeIn = 0;   // seconds
  float fadeOut = 0;  // seconds, when it is stopped
};

class SoundManager final : public EngineSystem {
 public:
  SoundManager();
  ~SoundManager() override;

  // The running engine's manager.
  static SoundManager& Instance();

  // Installs the device backend (the null backend until then).
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  // Returns the handle of the new music or sound; -1 when there is no clip. Music is what
  // PauseAllMusic and the music volume reach.
  int PlayMusic(const AudioClip* clip, const SoundDef& def);
  int PlaySound(const AudioClip* clip, const SoundDef& def = {});

  void Stop(int id);
  void Pause(int id);
  void Resume(int id);
  bool IsPlaying(int id) const;  // started, not stopped, not finished, not paused
  bool IsPaused(int id) const;

  void PauseAllMusic();
  void ResumeAllMusic();
  void StopAll();

  float GlobalSoundsVolume() const { return _soundVolume; }
  float GlobalMusicVolume() const { return _musicVolume; }
  void SetGlobalSoundsVolume(float volume);
  void SetGlobalMusicVolume(float volume);
  float ListenerVolume() const { return _listenerVolume; }
  void SetListenerVolume(float volume);

  // Stops every playing entry that does not persist (the engine's scene-loaded hook calls it).
  void StopSceneSounds();

  void Update() override;
  void Shutdown() override;

 private:
  struct Playing {
    const AudioClip* clip;
    bool music;
    bool loop;
    bool persist;
    float volume;
    float fadeOut;
    bool paused = false;
    double endsAt = 0;  // real seconds; one-shots end by themselves
  };

  int Start(const AudioClip* clip, bool music, const SoundDef& def);
  float EffectiveVolume(const Playing& entry) const;
  void ApplyVolumes();

  std::unique_ptr<AudioBackend> _backend;
  std::map<int, Playing> _playing;
  int _nextId = 1;
  float _soundVolume = 1;
  float _musicVolume = 1;
  float _listenerVolume = 1;
  uint64_t _sceneSubscription = 0;
};

}  // namespace engine
