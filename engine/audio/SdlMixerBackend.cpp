/*
 * Plays clips on SDL_mixer channels and translates the caller's handles to channel numbers. Play
 * gets a converted chunk from ChunkFor and a channel from FreeChannel, starts it, then records the
 * pair in channelOf and idOnChannel, which have to change together. Later calls look the handle up
 * through ChannelFor and do nothing when it has no channel. A channel that ends by itself keeps
 * its old binding until Play reuses it, so a binding alone doesn't prove that something sounds;
 * IsSounding asks the mixer too.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Low byte first, as WAV requires, whatever the machine's byte order: 0x1234 is written as 34 12.
void PutU16(std::vector<uint8_t>& bytes, uint16_t value) {
  bytes.push_back(static_cast<uint8_t>(value & 0xff));
  bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
  PutU16(bytes, static_cast<uint16_t>(value & 0xffff));
  PutU16(bytes, static_cast<uint16_t>(value >> 16));
}

void PutTag(std::vector<uint8_t>& bytes, const char* tag) { bytes.insert(bytes.end(), tag, tag + 4); }

// A mono 16-bit WAV file in memory: SDL_mixer converts it to whatever format the device opened with.
std::vector<uint8_t> ToWav(const AudioClip& clip) {
  const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  const auto rate = static_cast<uint32_t>(clip.sampleRate);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The size counts what follows these first 8 bytes: 1000 samples make 2000 data bytes, 2036 here
  // and 2044 in the whole file.
  PutU32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, 1);  // mono
  PutU32(bytes, rate);
  // Bytes per second, followed by bytes per sample frame and bits per sample; these must change
  // together if the format does.
  PutU32(bytes, rate * 2);
  PutU16(bytes, 2);
  PutU16(bytes, 16);
  PutTag(bytes, "data");
  PutU32(bytes, dataBytes);
  for (float sample : clip.samples) {
    const auto pcm = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    PutU16(bytes, static_cast<uint16_t>(pcm));
  }
  return bytes;
}

// Maps 0..1 onto the mixer's integer range, whose maximum is 128: 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

int Milliseconds(float seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

}  // namespace

struct SdlMixerBackend::Impl {
  struct CachedChunk {
    Mix_Chunk* chunk = nullptr;
    std::string name;
    size_t sampleCount = 0;
  };

  bool open = false;
  std::string error;
  std::map<const AudioClip*, CachedChunk> chunks;
  std::map<int, int> channelOf;  // handle -> mixer channel
  // Since 0 marks an unbound channel, handles must not be 0; SoundManager counts from 1.
  std::vector<int> idOnChannel;  // mixer channel -> handle, 0 when none

  // The channel the handle plays on, or -1 when it has none any more.
  int ChannelFor(int id) const {
    auto it = channelOf.find(id);
    return it == channelOf.end() ? -1 : it->second;
  }

  // Clears both directions at once. If the old handle stayed in channelOf, stopping it later would
  // silence whatever plays on the channel by then.
  void Unbind(int channel) {
    if (idOnChannel[static_cast<size_t>(channel)] != 0) channelOf.erase(idOnChannel[static_cast<size_t>(channel)]);
    idOnChannel[static_cast<size_t>(channel)] = 0;
  }

  int FreeChannel() {
    // Returns -1 when every channel is busy. A channel still fading out counts as busy, though its
    // handle is gone.
    const int channel = Mix_GroupAvailable(-1);
    if (channel >= 0) return channel;
    const int count = static_cast<int>(idOnChannel.size());
    idOnChannel.resize(static_cast<size_t>(Mix_AllocateChannels(count * 2)), 0);
    // The first added channel has the old count as its index: growing from 32 to 64 returns 32. If
    // the mixer added none, there is no channel to give.
    return static_cast<int>(idOnChannel.size()) > count ? count : -1;
  }

  void HaltChannelsPlaying(Mix_Chunk* chunk) {
    for (int channel = 0; channel < static_cast<int>(idOnChannel.size()); ++channel) {
      // Asks the mixer instead of channelOf, because a channel fading out after Stop has no handle
      // but still reads the chunk.
      if (Mix_GetChunk(channel) != chunk) continue;
      Mix_HaltChannel(channel);
      Unbind(channel);
    }
  }

  // A clip registered again under the same address is a different clip: its old chunk goes.
  Mix_Chunk* ChunkFor(const AudioClip& clip) {
    // A failed conversion leaves a null chunk in the cache, so the next Play of the clip tries
    // again.
    CachedChunk& cached = chunks[&clip];
    if (cached.chunk && cached.name == clip.name && cached.sampleCount == clip.samples.size()) return cached.chunk;
    if (cached.chunk) {
      // Channels must let go of the chunk before its memory is freed.
      HaltChannelsPlaying(cached.chunk);
      Mix_FreeChunk(cached.chunk);
    }
    const std::vector<uint8_t> wav = ToWav(clip);
    // The mixer converts into a buffer of its own, so `wav` may go when this returns; the final 1
    // has it close the SDL_RWops.
    cached = {Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1), clip.name, clip.samples.size()};
    if (!cached.chunk) Log::Warning("Audio: clip \"" + clip.name + "\" could not be converted: " + Mix_GetError());
    return cached.chunk;
  }
};

SdlMixerBackend::SdlMixerBackend(const AudioDeviceDef& def) : _impl(std::make_unique<Impl>()) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    _impl->error = SDL_GetError();
    return;
  }
  if (Mix_OpenAudio(def.frequency, MIX_DEFAULT_FORMAT, def.channels, def.bufferSamples) != 0) {
    _impl->error = Mix_GetError();
    // Undoes the SDL_InitSubSystem above, as the destructor does nothing for a device that didn't
    // open.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  _impl->open = true;
  // Sized by what the mixer really allocated, so that channel numbers index it directly.
  _impl->idOnChannel.resize(static_cast<size_t>(Mix_AllocateChannels(std::max(1, def.mixChannels))), 0);
}

SdlMixerBackend::~SdlMixerBackend() {
  if (!_impl->open) return;
  // Order matters: playback stops before the chunks are freed, and the chunks go before the mixer
  // and SDL audio close.
  Mix_HaltChannel(-1);
  for (auto& [clip, cached] : _impl->chunks) {
    if (cached.chunk) Mix_FreeChunk(cached.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::IsOpen() const { return _impl->open; }

const std::string& SdlMixerBackend::Error() const { return _impl->error; }

void SdlMixerBackend::Play(int id, const AudioClip& clip, bool loop, float volume, float fadeInSeconds) {
  if (!_impl->open || clip.samples.empty()) return;
  Mix_Chunk* chunk = _impl->ChunkFor(clip);
  const int channel = chunk ? _impl->FreeChannel() : -1;
  if (channel < 0) return;
  // Drops the handle of a sound that ended on this channel earlier.
  _impl->Unbind(channel);
  // Set before starting, because a reused channel keeps its last volume and a fade-in rises to the
  // volume set here.
  Mix_Volume(channel, MixVolume(volume));
  const int loops = loop ? -1 : 0;
  const int played = fadeInSeconds > 0 ? Mix_FadeInChannel(channel, chunk, loops, Milliseconds(fadeInSeconds))
                                       : Mix_PlayChannel(channel, chunk, loops);
  // On failure the channel stays unbound, so later calls with this handle do nothing.
  if (played < 0) {
    Log::Warning("Audio: clip \"" + clip.name + "\" did not start: " + Mix_GetError());
    return;
  }
  _impl->channelOf[id] = channel;
  _impl->idOnChannel[static_cast<size_t>(channel)] = id;
}

void SdlMixerBackend::Stop(int id, float fadeOutSeconds) {
  const int channel = _impl->ChannelFor(id);
  if (channel < 0) return;
  // The handle is forgotten at once, even while a fade still sounds; after this, neither SetVolume
  // nor SetPaused reaches the channel.
  _impl->Unbind(channel);
  // A fade never advances on a paused channel, which would then stay taken for good.
  if (fadeOutSeconds > 0 && !Mix_Paused(channel)) {
    Mix_FadeOutChannel(channel, Milliseconds(fadeOutSeconds));
  } else {
    Mix_HaltChannel(channel);
  }
}

void SdlMixerBackend::SetPaused(int id, bool paused) {
  const int channel = _impl->ChannelFor(id);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void SdlMixerBackend::SetVolume(int id, float volume) {
  const int channel = _impl->ChannelFor(id);
  if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixerBackend::IsSounding(int id) const {
  const int channel = _impl->ChannelFor(id);
  // The mixer reports a paused channel as playing, so a paused handle counts as sounding.
  return channel >= 0 && Mix_Playing(channel) != 0;
}

std::unique_ptr<AudioBackend> CreateAudioBackend(const AudioDeviceDef& def) {
  auto backend = std::make_unique<SdlMixerBackend>(def);
  if (!backend->IsOpen()) {
    Log::Warning("Audio: no sound device (" + backend->Error() + "); the game runs silently");
    return std::make_unique<NullAudioBackend>();
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Logs what the mixer reports for the open device, not the values asked for in `def`.
  Mix_QuerySpec(&frequency, &format, &channels);
  Log::Info("Audio: " + std::string(SDL_GetCurrentAudioDriver()) + " device at " + std::to_string(frequency) + " Hz, " +
            std::to_string(channels) + " channels");
  return backend;
}

}  // namespace engine
