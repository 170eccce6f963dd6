#pragma once
// The screens' one-shot and looped sounds; every clip is optional, and an unset one is silent.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundManager.h"

namespace game {

inline void PlayUiSound(const engine::AudioClip* clip) {
  if (clip) engine::SoundManager::Instance().PlaySound(clip);
}

// The looping sound's handle, or -1 when the clip is unset.
inline int PlayUiLoop(const engine::AudioClip* clip) {
  return clip ? engine::SoundManager::Instance().PlaySound(clip, {.loop = true}) : -1;
}

}  // namespace game
