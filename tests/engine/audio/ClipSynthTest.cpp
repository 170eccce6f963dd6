/*
 * Tests sound synthesis by looking at the samples themselves, with no audio device. Tones are
 * added to a ClipSynth at chosen start times, optionally folded into a loop, and Build returns the
 * finished clip. The stock clips are checked through the registry that RegisterAll fills, for
 * length, level and repeatability.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/StockClips.h"

using engine::AudioClip;
using engine::AudioClips;
using engine::ClipSynth;
using engine::ToneDef;
using engine::Wave;

namespace {

// Counts sign changes between neighbours in [from, to), with zero taken as positive. A higher
// count over equally long ranges means a higher pitch. to must not exceed the sample count.
int ZeroCrossings(const std::vector<float>& samples, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to; ++i) count += (samples[i - 1] < 0) != (samples[i] < 0);
  return count;
}

TEST(ClipSynthTest, AToneLastsItsDurationPlusReleaseAndSweepsItsPitch) {
  // At 1000 samples per second an index is a millisecond. The ranges compared below are thus the
  // first 0.2 s and the last 0.2 s before the release starts at 0.8 s.
  ClipSynth synth(1000);
  synth.Add({.wave = Wave::Square,
             .hz = 10,
             .endHz = 40,
             .duration = 0.8f,
             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0.2f}});
  EXPECT_FLOAT_EQ(synth.Length(), 1.0f);
  const AudioClip clip = synth.Build("tone");
  EXPECT_LT(ZeroCrossings(clip.samples, 0, 200), ZeroCrossings(clip.samples, 600, 800)) << "the pitch rises";
  EXPECT_NEAR(clip.samples.back(), 0, 0.01) << "the release ends in silence";

  synth.Add({.duration = 0.1f, .envelope = {.release = 0}}, 1.5f);
  EXPECT_FLOAT_EQ(synth.Length(), 1.6f) << "a later tone grows the buffer";
}

TEST(ClipSynthTest, FoldLoopKeepsTheTailAtTheStart) {
  ClipSynth synth(100);
  // A duty of 1 keeps the square wave on its high side, so the tone is a constant 0.25 and single
  // samples can be checked. It runs from 0.75 s to 1.25 s; at 100 samples per second the fold
  // moves the last 25 samples onto 0 to 24, leaving index 50 silent.
  synth.Add({.wave = Wave::Square,
             .duration = 0.5f,
             .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0},
             .volume = 0.25f,
             .duty = 1},
            0.75f);  // rings 0.25 s past the one-second loop
  synth.FoldLoop(1.0f);
  const AudioClip clip = synth.Build("loop");
  ASSERT_EQ(clip.samples.size(), 100u);
  EXPECT_NEAR(clip.samples[10], 0.25f, 1e-4) << "the part past the end sounds at the start";
  EXPECT_NEAR(clip.samples[50], 0, 1e-4);
  EXPECT_NEAR(clip.samples[80], 0.25f, 1e-4);
}

TEST(ClipSynthTest, SamplesAreSixteenBitSteps) {
  ClipSynth synth;
  synth.Add({.wave = Wave::Saw, .hz = 123, .volume = 3});  // clipped far past full scale
  for (float sample : synth.Build("loud").samples) {
    ASSERT_LE(std::abs(sample), 1.0f);
    // Full scale is 32767 steps, so a quantized sample times that lands on a whole number, within
    // float rounding.
    const float steps = sample * 32767.0f;
    ASSERT_NEAR(steps, std::round(steps), 1e-2);
  }
}

TEST(StockClipsTest, EveryClipIsRegisteredWithAPlausibleLength) {
  engine::StockClips::RegisterAll();
  struct Expectation {
    float minSeconds, maxSeconds;
  };
  // Equal bounds mark clips whose length must be exact, apart from the 1e-3 slack below.
  const std::map<std::string, Expectation> expected = {
      {"swing", {0.1f, 0.5f}},      {"death", {0.2f, 1}},        {"coin", {0.1f, 0.6f}},   {"break", {0.2f, 1}},
      {"explosion", {0.8f, 2.5f}},  {"ultimate_loop", {1, 1}},   {"charge", {0.3f, 1.2f}}, {"click", {0.02f, 0.1f}},
      {"buy", {0.2f, 1}},           {"fireworks", {1.5f, 3.5f}}, {"ticking", {1, 1}},      {"wheel_loop", {0.4f, 0.4f}},
      {"wheel_stop", {0.5f, 1.5f}}, {"revive", {0.5f, 1.5f}},    {"win", {1, 3}},          {"fail", {1, 3.5f}},
      {"music", {8, 16}},
  };
  // Together with the lookup of each name, equal sizes also reveal a clip that is listed here but
  // no longer registered.
  EXPECT_EQ(engine::StockClips::Names().size(), expected.size());
  for (const std::string& name : engine::StockClips::Names()) {
    SCOPED_TRACE(name);
    const AudioClip* clip = AudioClips::Find(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(expected.count(name)) << "a clip nobody expects";
    EXPECT_GE(clip->Length(), expected.at(name).minSeconds - 1e-3f);
    EXPECT_LE(clip->Length(), expected.at(name).maxSeconds + 1e-3f);
    const float peak = std::abs(*std::max_element(clip->samples.begin(), clip->samples.end(),
                                                  [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_GT(peak, 0.5f) << "normalized, not silent";
    EXPECT_LE(peak, 0.951f) << "headroom left";
  }
}

TEST(StockClipsTest, SynthesisIsDeterministic) {
  engine::StockClips::RegisterAll();
  std::map<std::string, std::vector<float>> first;
  // Copies the samples, because the second RegisterAll may replace the clips that Find points to.
  for (const std::string& name : engine::StockClips::Names()) first[name] = AudioClips::Find(name)->samples;
  engine::StockClips::RegisterAll();
  for (const std::string& name : engine::StockClips::Names()) {
    EXPECT_TRUE(AudioClips::Find(name)->samples == first[name]) << name;
  }
}

}  // namespace
