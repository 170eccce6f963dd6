#pragma once
// The sound card through SDL_mixer: every music and sound plays on a mixer channel of its own
// (music too, so fades, pauses and volumes work the same for both). Clips are converted to the
// device's format on first play and kept until the backend closes.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioDeviceDef {
  int frequency = 44100;
  int channels = 2;  // stereo
  int bufferSamples = 1024;
  int mixChannels = 32;  // grows when every channel is busy
};

class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the device; check IsOpen() (CreateAudioBackend does, and falls back to silence).
  explicit SdlMixerBackend(const AudioDeviceDef& def = {});
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  bool IsOpen() const;
  // Why the device did not open (empty when it did).
  const std::string& Error() const;

  void Play(int id, const AudioClip& clip, bool loop, float volume, float fadeInSeconds) override;
  void Stop(int id, float fadeOutSeconds) override;
  void SetPaused(int id, bool paused) override;
  void SetVolume(int id, float volume) override;

  // True while the handle's channel is still sounding (false once it ended, stopped or faded out).
  bool IsSounding(int id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// The SDL_mixer backend when the device opens; otherwise one warning in the log and the null
// backend, so the game runs silently (no sound card, a bad SDL_AUDIODRIVER).
std::unique_ptr<AudioBackend> CreateAudioBackend(const AudioDeviceDef& def = {});

}  // namespace engine
