#pragma once
// A sound: mono float samples, synthesized at start-up and registered by name, so configuration
// assets and templates can name their clips.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  std::vector<float> samples;  // mono, in [-1, 1]
  int sampleRate = 44100;

  float Length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }
};

class AudioClips {
 public:
  static const AudioClip& Register(AudioClip clip);
  // The clip of that name, or nullptr.
  static const AudioClip* Find(const std::string& name);

 private:
  static std::map<std::string, std::unique_ptr<AudioClip>>& Registry();
};

}  // namespace engine
