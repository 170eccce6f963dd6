/*
 * Renders tones sample by sample and sums them into one float buffer, which Build turns into a
 * clip. Add lays the envelope out as straight segments and multiplies them with what a Voice
 * yields: oscillator, low-pass, high-pass, then volume. Sequence turns each sounding note into a
 * tone for Add. Sums may pass 1 while mixing, so Normalize belongs after the last Add and after
 * FoldLoop, which adds samples together too; Build clamps whatever is still out of range.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr int SineTableSize = 4096;

// A table lookup instead of std::sin per sample: start-up synthesis has to stay fast in debug builds.
float TableSine(float phase) {
  static const auto table = [] {
    // The extra last entry closes the period, so index + 1 stays inside the table for a phase
    // below 1: phase 0.9999 gives index 4095 and reads entry 4096 as well.
    std::array<float, SineTableSize + 1> values{};
    for (int i = 0; i <= SineTableSize; ++i) values[i] = std::sin(2 * Pi * static_cast<float>(i) / SineTableSize);
    return values;
  }();
  const float position = phase * SineTableSize;
  const int index = static_cast<int>(position);
  const float fraction = position - static_cast<float>(index);
  return table[index] + (table[index + 1] - table[index]) * fraction;
}

// xorshift32: a tiny, fixed generator so every tone's noise is the same on every run.
class Noise {
 public:
  // Xorshift can't leave state 0, so a zero seed is replaced.
  explicit Noise(uint32_t seed) : _state(seed ? seed : 0x9e3779b9u) {}
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t _state;
};

// `phase` is the position within one period, from 0 up to but not including 1. Noise ignores it
// and draws a new value per sample, so a tone's pitch doesn't change its noise.
float Oscillator(Wave wave, float phase, float duty, Noise& noise) {
  switch (wave) {
    case Wave::Sine: return TableSine(phase);
    case Wave::Square: return phase < duty ? 1.0f : -1.0f;
    case Wave::Saw: return 2 * phase - 1;
    // Falls from 1 at phase 0 to -1 at 0.5, then climbs back; at 0.25 it is 0.
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Noise: return noise.Next();
  }
  return 0;
}

// The envelope's level `t` seconds into the tone while it is held (before the release).
float HeldLevel(const Envelope& envelope, float t) {
  if (envelope.attack > 0 && t < envelope.attack) return t / envelope.attack;
  const float intoDecay = t - envelope.attack;
  // With sustain 0.7 and decay 0.05, 0.025 s into the decay gives 1 - 0.3 * 0.5 = 0.85.
  if (envelope.decay > 0 && intoDecay < envelope.decay) return 1 - (1 - envelope.sustain) * (intoDecay / envelope.decay);
  return envelope.sustain;
}

// The per-sample factor that takes `from` to `to` in `samples` steps.
double SweepStep(float from, float to, size_t samples) {
  // A factor of 1 means no sweep, and Voice tests for exactly that value.
  if (to <= 0 || from <= 0 || samples == 0) return 1;
  // 440 to 880 Hz in 1000 steps gives about 1.000693 per step, so the pitch moves by equal
  // intervals rather than equal hertz.
  return std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(samples));
}

// One-pole smoothing coefficient for a cut-off frequency (a cheap stand-in for 1 - e^(-wc)).
float OnePole(double hz, int sampleRate) {
  const float w = 2 * Pi * static_cast<float>(hz) / static_cast<float>(sampleRate);
  // Stays below 1 for a positive cut-off, so the filter never overshoots its input: 1000 Hz at
  // 44100 gives w of about 0.142 and a coefficient of about 0.125.
  return w / (1 + w);
}

float Wrap(float phase) { return phase >= 1 ? phase - std::floor(phase) : phase; }

// One tone's oscillator, sweeps and filters, sample by sample (the envelope is applied outside).
class Voice {
 public:
  // Keeps a reference to the tone, which must outlive the voice. `count` includes the release, so
  // sweeps run on until the tone has faded out.
  Voice(const ToneDef& tone, int sampleRate, size_t count)
      : _tone(tone),
        _sampleRate(sampleRate),
        _dt(1.0f / static_cast<float>(sampleRate)),
        _pitchStep(SweepStep(tone.hz, tone.endHz, count)),
        _lowpassStep(SweepStep(tone.lowpassHz, tone.lowpassEndHz, count)),
        _hz(tone.hz),
        _lowpassHz(tone.lowpassHz),
        _lowpass(tone.lowpassHz > 0 ? OnePole(tone.lowpassHz, sampleRate) : 0),
        _highpass(tone.highpassHz > 0 ? OnePole(tone.highpassHz, sampleRate) : 0),
        _noise(tone.seed) {}

  float Next() {
    float sample = Oscillator(_tone.wave, _phase, _tone.duty, _noise);
    if (_lowpass > 0) {
      _lowpassed += _lowpass * (sample - _lowpassed);
      sample = _lowpassed;
      if (_lowpassStep != 1) {
        _lowpassHz *= _lowpassStep;
        _lowpass = OnePole(_lowpassHz, _sampleRate);
      }
    }
    if (_highpass > 0) {
      // The base is a low-passed copy of the signal; subtracting it leaves the high frequencies.
      _highpassBase += _highpass * (sample - _highpassBase);
      sample -= _highpassBase;
    }
    float vibrato = 1;
    if (_tone.vibratoHz > 0) {
      constexpr float SemitoneSlope = 0.0577623f;  // ln 2 / 12: 2^(x/12) is close to 1 + x * this for small x
      vibrato += SemitoneSlope * _tone.vibratoSemitones * TableSine(_vibratoPhase);
      _vibratoPhase = Wrap(_vibratoPhase + _tone.vibratoHz * _dt);
    }
    // 440 Hz at 44100 advances about 0.00998 of a period per sample. Adding up the phase keeps the
    // wave continuous while sweep and vibrato change the pitch.
    _phase = Wrap(_phase + static_cast<float>(_hz) * vibrato * _dt);
    if (_pitchStep != 1) _hz *= _pitchStep;
    return sample * _tone.volume;
  }

 private:
  const ToneDef& _tone;
  int _sampleRate;
  float _dt;
  double _pitchStep, _lowpassStep, _hz, _lowpassHz;
  float _lowpass, _highpass;
  Noise _noise;
  float _phase = 0, _vibratoPhase = 0, _lowpassed = 0, _highpassBase = 0;
};

}  // namespace

ClipSynth::ClipSynth(int sampleRate) : _sampleRate(sampleRate) {}

ClipSynth& ClipSynth::Add(const ToneDef& tone, float at) {
  const auto rate = static_cast<float>(_sampleRate);
  const size_t start = static_cast<size_t>(std::max(0.0f, at) * rate);
  const size_t count = static_cast<size_t>((tone.duration + tone.envelope.release) * rate);
  if (count == 0 || tone.hz <= 0) return *this;
  if (_buffer.size() < start + count) _buffer.resize(start + count, 0.0f);

  // The envelope as straight segments (attack, decay, hold, release), so the level is one add
  // per sample; each segment starts from the exact level to keep rounding from piling up.
  const Envelope& envelope = tone.envelope;
  // Boundaries are capped at the gate, so a tone shorter than its attack or decay cuts them off;
  // segments left empty are skipped in the loop.
  const size_t gate = std::min(count, static_cast<size_t>(tone.duration * rate));
  const size_t attackEnd = std::min(gate, static_cast<size_t>(envelope.attack * rate));
  const size_t decayEnd = std::min(gate, static_cast<size_t>((envelope.attack + envelope.decay) * rate));
  const size_t ends[] = {attackEnd, decayEnd, gate, count};
  // The release falls from the level actually reached: an attack of 0.1 with a duration of 0.05
  // releases from 0.5, not from the sustain level.
  const float gateLevel = HeldLevel(envelope, tone.duration);
  Voice voice(tone, _sampleRate, count);
  float* out = _buffer.data() + start;
  size_t i = 0;
  for (size_t end : ends) {
    if (i >= end) continue;
    // Without a release, gate equals count; testing `i` as well keeps the held segment from being
    // faded to 0.
    const bool releasing = end == count && i >= gate;
    const float from = releasing ? gateLevel : HeldLevel(envelope, static_cast<float>(i) / rate);
    const float to = releasing ? 0 : HeldLevel(envelope, static_cast<float>(end) / rate);
    const float slope = (to - from) / static_cast<float>(end - i);
    float level = from;
    for (; i < end; ++i, level += slope) out[i] += voice.Next() * level;
  }
  return *this;
}

float ClipSynth::Sequence(const ToneDef& voice, const std::vector<Note>& notes, float bpm, float at, float legato) {
  const float secondsPerBeat = 60.0f / bpm;
  float time = at;
  for (const Note& note : notes) {
    const float length = note.beats * secondsPerBeat;
    if (note.pitch >= 0) {
      ToneDef tone = voice;
      // Keeps the sweep as an interval: a voice going from 440 to 220 Hz makes an 880 Hz note fall
      // to 440. A ratio of 0 leaves endHz at 0, which means no sweep.
      const float ratio = voice.endHz > 0 ? voice.endHz / voice.hz : 0;
      tone.hz = NoteHz(note.pitch);
      tone.endHz = tone.hz * ratio;
      // One beat at 120 bpm lasts 0.5 s, of which a legato of 0.85 holds 0.425 s; the release
      // follows and may ring into the next note.
      tone.duration = length * legato;
      Add(tone, time);
    }
    time += length;
  }
  return time;
}

ClipSynth& ClipSynth::FoldLoop(float seconds) {
  const size_t length = static_cast<size_t>(seconds * static_cast<float>(_sampleRate));
  if (length == 0) {
    _buffer.clear();
    return *this;
  }
  if (_buffer.size() < length) _buffer.resize(length, 0.0f);
  // The modulo folds tails longer than one pass: with a length of 100, samples 100 and 200 both
  // land on sample 0.
  for (size_t i = length; i < _buffer.size(); ++i) _buffer[i % length] += _buffer[i];
  _buffer.resize(length);
  return *this;
}

ClipSynth& ClipSynth::Normalize(float peak) {
  float loudest = 0;
  for (float sample : _buffer) loudest = std::max(loudest, std::abs(sample));
  // A silent or empty buffer has no peak to divide by and stays as it is.
  if (loudest <= 0) return *this;
  const float scale = peak / loudest;
  for (float& sample : _buffer) sample *= scale;
  return *this;
}

float ClipSynth::Length() const { return static_cast<float>(_buffer.size()) / static_cast<float>(_sampleRate); }

AudioClip ClipSynth::Build(std::string name) const {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = _sampleRate;
  clip.samples.reserve(_buffer.size());
  for (float sample : _buffer) {
    // ToWav scales by the same 32767, so samples rounded here reach 16 bits without further
    // change.
    clip.samples.push_back(std::round(std::clamp(sample, -1.0f, 1.0f) * 32767.0f) / 32767.0f);
  }
  return clip;
}

// Twelve semitones double the frequency: note 81 gives 880 Hz, note 57 gives 220 Hz.
float ClipSynth::NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

}  // namespace engine
