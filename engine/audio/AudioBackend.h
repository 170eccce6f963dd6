#pragma once
// What the sound manager asks of a device. The null backend (headless, no sound card) plays
// nothing; the SDL_mixer backend plays for real.

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` under `id` at the effective volume (clip volume × global × listener).
  virtual void Play(int id, const AudioClip& clip, bool loop, float volume, float fadeInSeconds) = 0;
  virtual void Stop(int id, float fadeOutSeconds) = 0;
  virtual void SetPaused(int id, bool paused) = 0;
  virtual void SetVolume(int id, float volume) = 0;
};

class NullAudioBackend final : public AudioBackend {
 public:
  void Play(int, const AudioClip&, bool, float, float) override {}
  void Stop(int, float) override {}
  void SetPaused(int, bool) override {}
  void SetVolume(int, float) override {}
};

}  // namespace engine
