#pragma once
// A small synthesizer that makes the game's sounds at start-up, so no audio files ship: tones
// (oscillator, pitch sweep, envelope, filters) mixed into one mono buffer, and a sequencer for
// melodies. Deterministic: the same calls give the same samples on every run (noise comes from
// each tone's own seed, never from the game's random generator).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Seconds, except `sustain`, the level (0..1) held between the decay and the release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.08f;
};

struct ToneDef {
  Wave wave = Wave::Sine;
  float hz = 440;
  float endHz = 0;        // the pitch sweeps exponentially to this over the whole tone; 0 = no sweep
  float duration = 0.2f;  // seconds from the start to the release; the tone lasts duration + release
  Envelope envelope{};    // braced so designated initializers may leave it out
  float volume = 0.5f;
  float duty = 0.5f;       // the high share of a square wave's period
  float lowpassHz = 0;     // 0 = no low-pass
  float lowpassEndHz = 0;  // the cut-off sweeps to this; 0 = no sweep
  float highpassHz = 0;    // 0 = no high-pass
  float vibratoHz = 0;
  float vibratoSemitones = 0;
  uint32_t seed = 1;  // the noise generator's seed
};

// One step of a melody: a MIDI note number (69 = A4 = 440 Hz), or a rest when negative.
struct Note {
  int pitch;
  float beats;
};

class ClipSynth {
 public:
  explicit ClipSynth(int sampleRate = 44100);

  // Mixes the tone in from `at` seconds on; the buffer grows to hold it.
  ClipSynth& Add(const ToneDef& tone, float at = 0);
  // Plays the notes one after another from `at` with the voice's shape (its pitch and duration
  // replaced by each note's; `legato` is the share of a note's length it sounds before release).
  // Returns the time after the last note.
  float Sequence(const ToneDef& voice, const std::vector<Note>& notes, float bpm, float at = 0, float legato = 0.85f);

  // Cuts the buffer to `seconds` and mixes whatever rang past that point back onto the start,
  // so the clip loops without a click (a tail overlapping the next pass's attack cross-fades).
  ClipSynth& FoldLoop(float seconds);
  // Scales the buffer so its loudest sample reaches `peak`.
  ClipSynth& Normalize(float peak = 0.9f);

  float Length() const;
  // The clip, its samples rounded to 16-bit PCM steps and clamped to [-1, 1].
  AudioClip Build(std::string name) const;

  static float NoteHz(int midiNote);

 private:
  int _sampleRate;
  std::vector<float> _buffer;
};

}  // namespace engine
