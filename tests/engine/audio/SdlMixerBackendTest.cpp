/*
 * Runs the SDL mixer backend against real channels and real time, using SDL's dummy driver instead
 * of a sound card. The first tests call the backend directly with handles they pick themselves; a
 * later one drives it through the SoundManager, which hands out the ids. The last covers a driver
 * that cannot be opened, where the game must carry on without a device.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "tests/support/TestApp.h"

using engine::AudioClip;
using engine::SdlMixerBackend;

namespace {

// No release, so the clip lasts the given seconds and no longer.
AudioClip Beep(float seconds) {
  engine::ClipSynth synth;
  synth.Add({.duration = seconds, .envelope = {.release = 0}});
  return synth.Build("beep");
}

// SDL's dummy driver: a device that consumes samples in real time and plays nothing.
class SdlMixerBackendTest : public ::testing::Test {
 protected:
  // Must come before a backend is created, since SDL reads the variable when its audio starts.
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  // Polls because the device plays on its own clock, not on the test's frames. The five-second
  // limit turns a sound that never ends into a failure instead of a hang.
  static bool WaitUntilSilent(const SdlMixerBackend& backend, int id) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend.IsSounding(id)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
};

TEST_F(SdlMixerBackendTest, PlaysLoopsPausesAndStopsOnTheDummyDevice) {
  SdlMixerBackend backend;
  ASSERT_TRUE(backend.IsOpen()) << backend.Error();
  const AudioClip beep = Beep(0.05f);

  backend.Play(1, beep, false, 1, 0);
  backend.Play(2, beep, true, 0.5f, 0.1f);
  EXPECT_TRUE(backend.IsSounding(1));
  EXPECT_TRUE(WaitUntilSilent(backend, 1)) << "a one-shot ends by itself";
  EXPECT_TRUE(backend.IsSounding(2)) << "a loop goes on past its clip's length";

  backend.SetPaused(2, true);
  backend.SetVolume(2, 0.2f);
  backend.SetPaused(2, false);
  EXPECT_TRUE(backend.IsSounding(2));
  // The sound counts as stopped at once, even though a fade of 0.05 s was asked for.
  backend.Stop(2, 0.05f);
  EXPECT_FALSE(backend.IsSounding(2));
  backend.Stop(2, 0);  // a handle already stopped is ignored
  backend.SetPaused(99, true);
}

TEST_F(SdlMixerBackendTest, MoreSoundsThanChannelsAllPlay) {
  SdlMixerBackend backend({.mixChannels = 2});
  ASSERT_TRUE(backend.IsOpen()) << backend.Error();
  const AudioClip beep = Beep(0.2f);
  // Looped, so no sound ends and frees a channel: five must sound at once on a backend opened with
  // two.
  for (int id = 1; id <= 5; ++id) backend.Play(id, beep, true, 1, 0);
  for (int id = 1; id <= 5; ++id) EXPECT_TRUE(backend.IsSounding(id)) << id;
}

TEST_F(SdlMixerBackendTest, TheSoundManagerDrivesTheDevice) {
  test::TestApp app;
  auto created = engine::CreateAudioBackend();
  // Taken before created is moved into the SoundManager, which owns the backend from then on.
  auto* device = dynamic_cast<SdlMixerBackend*>(created.get());
  ASSERT_NE(device, nullptr);
  auto& sounds = engine::SoundManager::Instance();
  sounds.SetBackend(std::move(created));
  const AudioClip music = Beep(0.1f);
  const AudioClip click = Beep(0.02f);

  const int musicId = sounds.PlayMusic(&music, {.loop = true, .persist = true, .fadeIn = 0.1f, .fadeOut = 0.1f});
  const int clickId = sounds.PlaySound(&click, {.loop = true});
  EXPECT_TRUE(device->IsSounding(musicId));
  sounds.PauseAllMusic();
  sounds.SetGlobalMusicVolume(0.5f);
  sounds.ResumeAllMusic();
  app.Step(10);
  sounds.Stop(musicId);
  EXPECT_FALSE(device->IsSounding(musicId));
  sounds.StopAll();
  EXPECT_FALSE(device->IsSounding(clickId));
}

TEST(AudioBackendFallbackTest, ABadDriverMeansOneWarningAndSilence) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::LogCapture log;
  auto backend = engine::CreateAudioBackend();
  // The variable is needed just while the backend is created; clearing it keeps the bad name from
  // later tests.
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(dynamic_cast<SdlMixerBackend*>(backend.get()), nullptr);
  EXPECT_EQ(log.Count("the game runs silently"), 1);

  test::TestApp app;
  auto& sounds = engine::SoundManager::Instance();
  sounds.SetBackend(std::move(backend));
  const AudioClip beep = Beep(0.1f);
  const int id = sounds.PlaySound(&beep);
  EXPECT_TRUE(sounds.IsPlaying(id)) << "the game still tracks what would be playing";
}

}  // namespace
