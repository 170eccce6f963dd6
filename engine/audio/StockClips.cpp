/*
 * Builds sounds from layered tones and noise bursts, then renders and registers them. Each recipe
 * function fills a fresh ClipSynth with layers at chosen start times, in seconds; the looping ones
 * finish with FoldLoop at their loop length. Recipes ties each function to its clip name and peak
 * level. RegisterAll runs that table in parallel (make, normalize, build) and then registers the
 * results in table order, while Names reads the same table, so the two cover the same clips. The
 * recipe functions share no mutable state and use fixed noise seeds, which lets them run side by
 * side in any order.
 */
#include "engine/audio/StockClips.h"

#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/ClipSynth.h"
#include "engine/core/ParallelFor.h"

namespace engine {
namespace {

// A short crackle of noise ticks, for breaking wood and firework sparks.
void Crackle(ClipSynth& synth, float at, int count, float spacing, float volume, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    // The offset comes from arithmetic on the seed, so a given seed repeats the same rhythm. With
    // seed 37 the first remainders are 9, 2 and 5, giving 0.036, 0.008 and 0.020 s. From one tick
    // to the next the remainder rises by 3 or drops by 7, so a gap can shrink by at most 0.028 s:
    // ticks stay in order as long as spacing is larger than that.
    const float jitter = static_cast<float>((seed * 7 + static_cast<uint32_t>(i) * 13) % 10) * 0.004f;
    // Ticks take consecutive seeds from seed up to seed + count - 1.
    synth.Add({.wave = Wave::Noise,
               .duration = 0.004f,
               .envelope = {.attack = 0.0005f, .decay = 0, .sustain = 1, .release = 0.02f},
               .volume = volume,
               .highpassHz = 3000,
               .seed = seed + static_cast<uint32_t>(i)},
              at + static_cast<float>(i) * spacing + jitter);
  }
}

// Two layers starting together: noise whose low-pass opens from 700 to 4500 Hz while the high-pass
// holds at 250 Hz, and a quieter tone falling from 420 to 170 Hz beneath it.
ClipSynth Swing() {
  ClipSynth synth;
  synth.Add({.wave = Wave::Noise,
             .duration = 0.12f,
             .envelope = {.attack = 0.05f, .decay = 0.05f, .sustain = 0.6f, .release = 0.12f},
             .volume = 0.9f,
             .lowpassHz = 700,
             .lowpassEndHz = 4500,
             .highpassHz = 250,
             .seed = 11});
  synth.Add({.hz = 420, .endHz = 170, .duration = 0.1f, .envelope = {.attack = 0.03f, .release = 0.08f}, .volume = 0.2f});
  return synth;
}

// Three layers start at once and all darken: the square tone drops from 320 to 70 Hz, the noise
// filter closes from 2500 to 300 Hz, and a low tone sinks from 110 to 40 Hz.
ClipSynth Death() {
  ClipSynth synth;
  synth.Add({.wave = Wave::Square,
             .hz = 320,
             .endHz = 70,
             .duration = 0.25f,
             .envelope = {.release = 0.15f},
             .volume = 0.35f,
             .lowpassHz = 1500});
  synth.Add({.wave = Wave::Noise,
             .duration = 0.04f,
             .envelope = {.attack = 0.001f, .release = 0.2f},
             .volume = 0.5f,
             .lowpassHz = 2500,
             .lowpassEndHz = 300,
             .seed = 23});
  synth.Add({.hz = 110, .endHz = 40, .duration = 0.1f, .envelope = {.attack = 0.001f, .release = 0.2f}, .volume = 0.6f});
  return synth;
}

// Two notes, the second higher and longer. At 500 beats a minute a beat is 0.12 s, so the
// half-beat blip takes 0.06 s, and the ring follows at 0.065 s.
ClipSynth Coin() {
  ClipSynth synth;
  const ToneDef blip{.wave = Wave::Square,
                     .duration = 0.06f,
                     .envelope = {.attack = 0.001f, .decay = 0, .sustain = 1, .release = 0.01f},
                     .volume = 0.3f,
                     .lowpassHz = 6000};
  synth.Sequence(blip, {{83, 0.5f}}, 500);
  // The ring copies the blip's wave, volume and filter, so a change to those in the blip reaches
  // both notes; only duration and envelope are replaced.
  ToneDef ring = blip;
  ring.duration = 0.12f;
  ring.envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
  synth.Sequence(ring, {{88, 1}}, 500, 0.065f);
  return synth;
}

ClipSynth Break() {
  ClipSynth synth;
  synth.Add({.wave = Wave::Noise,
             .duration = 0.03f,
             .envelope = {.attack = 0.001f, .release = 0.3f},
             .volume = 0.7f,
             .lowpassHz = 4000,
             .lowpassEndHz = 600,
             .seed = 31});
  // Pairs of start frequency and start time. Each knock falls to a third of its frequency, so all
  // three drop by the same musical interval: 330 Hz ends at 110, 260 at about 87.
  const std::pair<float, float> knocks[] = {{260, 0}, {200, 0.05f}, {330, 0.11f}};
  for (const auto& [hz, at] : knocks) {
    synth.Add({.wave = Wave::Triangle,
               .hz = hz,
               .endHz = hz / 3,
               .duration = 0.02f,
               .envelope = {.attack = 0.001f, .release = 0.08f},
               .volume = 0.45f},
              at);
  }
  // Six splinter ticks spread over the knocks, the first at 0.02 + 0.036 = 0.056 s once its jitter
  // is added.
  Crackle(synth, 0.02f, 6, 0.035f, 0.25f, 37);
  return synth;
}

// The noise filter closes from 3000 to 150 Hz over a long release, above a tone falling from 80 to
// 30 Hz. The crackle is held back to 0.15 s, behind the initial blast.
ClipSynth Explosion() {
  ClipSynth synth;
  synth.Add({.wave = Wave::Noise,
             .duration = 0.3f,
             .envelope = {.attack = 0.002f, .decay = 0.2f, .sustain = 0.5f, .release = 1.0f},
             .volume = 0.9f,
             .lowpassHz = 3000,
             .lowpassEndHz = 150,
             .seed = 41});
  synth.Add({.hz = 80, .endHz = 30, .duration = 0.2f, .envelope = {.attack = 0.002f, .release = 0.5f}, .volume = 0.8f});
  Crackle(synth, 0.15f, 8, 0.06f, 0.15f, 43);
  return synth;
}

// A spin's whoosh four times a second over a low beating hum; one second, looped.
ClipSynth UltimateLoop() {
  ClipSynth synth;
  // The whooshes start at 0, 0.25, 0.5 and 0.75 s. The next would fall at 1.0 s, exactly where the
  // loop restarts, so the pulse stays even across the join. Changing the count or the 0.25 s step
  // means changing the loop length as well.
  for (int i = 0; i < 4; ++i) {
    synth.Add({.wave = Wave::Noise,
               .duration = 0.1f,
               .envelope = {.attack = 0.08f, .decay = 0, .sustain = 1, .release = 0.15f},
               .volume = 0.6f,
               .lowpassHz = 700,
               .lowpassEndHz = 2500,
               .highpassHz = 150,
               .seed = 50 + static_cast<uint32_t>(i)},
              0.25f * static_cast<float>(i));
  }
  // Whole cycles per second on both hums, so the phase meets itself at the loop point.
  for (float hz : {110.0f, 111.0f}) {
    synth.Add({.wave = Wave::Saw,
               .hz = hz,
               .duration = 1.0f,
               .envelope = {.attack = 0.02f, .decay = 0, .sustain = 1, .release = 0.02f},
               .volume = 0.12f,
               .lowpassHz = 600});
  }
  // Folding follows the last layer, as in the other looping recipes, so everything added above is
  // part of what gets folded.
  synth.FoldLoop(1.0f);
  return synth;
}

// A rising sweep of 0.25 s leads into a chord and a noise burst, both placed at 0.25 s. That value
// appears in three places, and they have to move together to keep the chord on the end of the
// sweep.
ClipSynth Charge() {
  ClipSynth synth;
  synth.Add({.hz = 400,
             .endHz = 1600,
             .duration = 0.25f,
             .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0.05f},
             .volume = 0.4f,
             .vibratoHz = 12,
             .vibratoSemitones = 0.5f});
  const ToneDef chime{.wave = Wave::Triangle,
                      .duration = 0.05f,
                      .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.5f},
                      .volume = 0.25f};
  // One Sequence call per pitch makes the three notes sound together as a chord; a single call
  // with three notes would play them one after another.
  for (int pitch : {84, 88, 91}) synth.Sequence(chime, {{pitch, 1}}, 240, 0.25f);
  synth.Add({.wave = Wave::Noise,
             .duration = 0.02f,
             .envelope = {.attack = 0.001f, .release = 0.2f},
             .volume = 0.3f,
             .highpassHz = 2000,
             .seed = 61},
            0.25f);
  return synth;
}

// A very short falling tone gives the click its body and an even shorter high-passed noise burst
// gives it an edge. Both start at 0.
ClipSynth Click() {
  ClipSynth synth;
  synth.Add({.hz = 1800, .endHz = 900, .duration = 0.01f, .envelope = {.attack = 0.001f, .release = 0.03f}, .volume = 0.5f});
  synth.Add({.wave = Wave::Noise,
             .duration = 0.003f,
             .envelope = {.attack = 0.0005f, .release = 0.01f},
             .volume = 0.15f,
             .highpassHz = 3000,
             .seed = 71});
  return synth;
}

ClipSynth Buy() {
  ClipSynth synth;
  const ToneDef voice{.wave = Wave::Triangle,
                      .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.6f, .release = 0.15f},
                      .volume = 0.35f};
  // At 1000 beats a minute a beat is 0.06 s, so the notes start at 0, 0.06, 0.12 and 0.18 s and
  // the last is held for three beats, 0.18 s.
  synth.Sequence(voice, {{84, 1}, {88, 1}, {91, 1}, {96, 3}}, 1000, 0, 1);
  synth.Add({.wave = Wave::Noise,
             .duration = 0.02f,
             .envelope = {.attack = 0.001f, .release = 0.08f},
             .volume = 0.2f,
             .highpassHz = 4000,
             .seed = 81});
  return synth;
}

ClipSynth Fireworks() {
  ClipSynth synth;
  // Start times of four rockets. Each whistles for 0.3 s, bursts 0.35 s after launch and crackles
  // from 0.45 s, so the second rocket launches just as the first one bursts, and the last burst
  // comes at 1.55 s.
  const float launches[] = {0, 0.35f, 0.8f, 1.2f};
  // Each rocket takes two values, one for the burst and one as the crackle's base: 90 and 91 for
  // the first, 92 and 93 for the second. This keeps the four bursts on different noise.
  uint32_t seed = 90;
  for (float at : launches) {
    synth.Add({.hz = 900,
               .endHz = 2200,
               .duration = 0.3f,
               .envelope = {.attack = 0.05f, .decay = 0, .sustain = 1, .release = 0.05f},
               .volume = 0.12f},
              at);
    synth.Add({.wave = Wave::Noise,
               .duration = 0.05f,
               .envelope = {.attack = 0.001f, .release = 0.6f},
               .volume = 0.6f,
               .lowpassHz = 6000,
               .lowpassEndHz = 800,
               .seed = seed++},
              at + 0.35f);
    Crackle(synth, at + 0.45f, 6, 0.07f, 0.2f, seed++);
  }
  return synth;
}

// Tick and tock, one second, looped through a countdown of whole seconds.
ClipSynth Ticking() {
  ClipSynth synth;
  // Frequency and start time of each beat. The gap from tick to tock is 0.5 s, and so is the gap
  // from tock to the loop point, which keeps the beat regular on repeat.
  const std::pair<float, float> beats[] = {{2200, 0}, {1400, 0.5f}};
  for (const auto& [hz, at] : beats) {
    synth.Add({.hz = hz, .duration = 0.005f, .envelope = {.attack = 0.0005f, .release = 0.03f}, .volume = 0.6f}, at);
    synth.Add({.wave = Wave::Noise,
               .duration = 0.002f,
               .envelope = {.attack = 0.0005f, .release = 0.01f},
               .volume = 0.2f,
               .highpassHz = 4000,
               .seed = 100},
              at);
  }
  synth.FoldLoop(1.0f);
  return synth;
}

// The wheel's ratchet, four clicks in 0.4 s, looped while the highlight runs.
ClipSynth WheelLoop() {
  ClipSynth synth;
  // The clicks sit 0.1 s apart, so the 0.4 s fold leaves the same gap between the last click and
  // the first of the next pass. The pitch alternates 1650, 1500, 1650, 1500 Hz; an even number of
  // clicks is needed for the alternation to carry on over the join.
  for (int i = 0; i < 4; ++i) {
    const float at = 0.1f * static_cast<float>(i);
    synth.Add({.wave = Wave::Square,
               .hz = i % 2 ? 1500.0f : 1650.0f,
               .duration = 0.004f,
               .envelope = {.attack = 0.0005f, .release = 0.012f},
               .volume = 0.35f,
               .lowpassHz = 5000},
              at);
    synth.Add({.wave = Wave::Noise,
               .duration = 0.002f,
               .envelope = {.attack = 0.0005f, .release = 0.008f},
               .volume = 0.2f,
               .highpassHz = 2000,
               .seed = 110 + static_cast<uint32_t>(i)},
              at);
  }
  synth.FoldLoop(0.4f);
  return synth;
}

ClipSynth WheelStop() {
  ClipSynth synth;
  // Inharmonic partials make it ring like a bell rather than an organ.
  const std::pair<float, float> partials[] = {{1046.5f, 0.4f}, {2093, 0.2f}, {2888, 0.12f}};
  for (const auto& [hz, volume] : partials) {
    synth.Add({.hz = hz,
               .duration = 0.15f,
               .envelope = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.4f, .release = 0.9f},
               .volume = volume});
  }
  // A short low thud at time 0 marks the stop itself, under the start of the ring.
  synth.Add({.wave = Wave::Triangle,
             .hz = 180,
             .endHz = 80,
             .duration = 0.02f,
             .envelope = {.attack = 0.001f, .release = 0.06f},
             .volume = 0.4f});
  return synth;
}

ClipSynth Revive() {
  ClipSynth synth;
  const ToneDef voice{.wave = Wave::Triangle,
                      .envelope = {.attack = 0.005f, .decay = 0.05f, .sustain = 0.7f, .release = 0.3f},
                      .volume = 0.35f};
  // At 480 beats a minute a beat is 0.125 s: four quick rising notes, then the top one from 0.5 to
  // 0.875 s. The vibrato sweep below runs alongside for 0.7 s plus its release, so it covers about
  // the same span.
  synth.Sequence(voice, {{72, 1}, {76, 1}, {79, 1}, {84, 1}, {88, 3}}, 480);
  synth.Add({.hz = 600,
             .endHz = 2400,
             .duration = 0.7f,
             .envelope = {.attack = 0.2f, .decay = 0, .sustain = 1, .release = 0.2f},
             .volume = 0.1f,
             .vibratoHz = 9,
             .vibratoSemitones = 0.7f});
  return synth;
}

ClipSynth Win() {
  ClipSynth synth;
  const ToneDef lead{.wave = Wave::Square,
                     .envelope = {.attack = 0.005f, .decay = 0.08f, .sustain = 0.7f, .release = 0.15f},
                     .volume = 0.3f,
                     .duty = 0.25f,
                     .lowpassHz = 3500};
  // The melody is 5.5 beats long, about 2.06 s at 160 beats a minute. The returned end time is
  // kept to place the closing chord.
  const float end = synth.Sequence(lead, {{67, 0.5f}, {72, 0.5f}, {76, 0.5f}, {79, 1}, {76, 0.5f}, {79, 2.5f}}, 160);
  ToneDef harmony = lead;
  harmony.wave = Wave::Triangle;
  harmony.volume = 0.25f;
  // Same note lengths as the lead, each pitch 3 to 5 semitones below it. Change the rhythm in both
  // lists together, or the voices drift apart.
  synth.Sequence(harmony, {{64, 0.5f}, {67, 0.5f}, {72, 0.5f}, {76, 1}, {72, 0.5f}, {76, 2.5f}}, 160);
  const ToneDef chord{.wave = Wave::Triangle,
                      .envelope = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.5f},
                      .volume = 0.15f};
  // Stepping back from the melody's end by its last note, 2.5 beats or 0.9375 s, starts the chord
  // together with that note, three beats in. The 2.5 here and in the chord's own notes has to
  // match the lead's last length.
  const float chordAt = end - 2.5f * 60 / 160;
  for (int pitch : {48, 55, 60}) synth.Sequence(chord, {{pitch, 2.5f}}, 160, chordAt);
  return synth;
}

ClipSynth Fail() {
  ClipSynth synth;
  const ToneDef lead{.wave = Wave::Saw,
                     .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.3f},
                     .volume = 0.3f,
                     .lowpassHz = 1800,
                     .vibratoHz = 5,
                     .vibratoSemitones = 0.25f};
  // The lead steps down a semitone at a time and holds the fourth note. Lead and bass both total
  // six beats, and the bass changes note at beat 3, just as the held note starts.
  synth.Sequence(lead, {{67, 1}, {66, 1}, {65, 1}, {64, 3}}, 110);
  const ToneDef bass{.wave = Wave::Triangle,
                     .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.8f, .release = 0.3f},
                     .volume = 0.3f};
  synth.Sequence(bass, {{43, 3}, {36, 3}}, 110);
  return synth;
}

// A cheerful loop: eight bars of C, G, Am, F at 150 beats a minute (12.8 s), with bass, pad,
// lead and drums. Tails past the end fold onto the start so the loop has no seam.
ClipSynth Music() {
  constexpr float Bpm = 150;
  constexpr float Beat = 60 / Bpm;
  constexpr int Bars = 8;
  // One bass root per bar, as MIDI-style note numbers where 60 is middle C. Roots and pads are
  // indexed by the same bar, and the lead is written against them, so a chord change touches all
  // three. The second half runs C, G, F, G.
  const int roots[Bars] = {48, 43, 45, 41, 48, 43, 41, 43};
  // The chords are voiced within 59 to 69 rather than from their roots, so the pad moves by small
  // steps: from C (60, 64, 67) to G (59, 62, 67) the top note stays.
  const std::vector<int> pads[Bars] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                                       {60, 64, 67}, {59, 62, 67}, {60, 65, 69}, {59, 62, 67}};
  ClipSynth synth;

  const ToneDef bass{.wave = Wave::Triangle,
                     .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.05f},
                     .volume = 0.35f};
  const ToneDef pad{.wave = Wave::Sine,
                    .envelope = {.attack = 0.15f, .decay = 0.3f, .sustain = 0.7f, .release = 0.3f},
                    .volume = 0.07f};
  for (int bar = 0; bar < Bars; ++bar) {
    const float at = static_cast<float>(bar * 4) * Beat;
    std::vector<Note> line;
    // Eight half-beat notes fill the four-beat bar, alternating the root with its octave: 48, 60,
    // 48, 60 in the first bar.
    for (int step = 0; step < 8; ++step) line.push_back({roots[bar] + (step % 2 ? 12 : 0), 0.5f});
    synth.Sequence(bass, line, Bpm, at, 0.7f);
    // Each chord note gets its own four-beat sequence at the bar's start, so the three overlap.
    for (int pitch : pads[bar]) synth.Sequence(pad, {{pitch, 4}}, Bpm, at, 0.95f);
  }

  const ToneDef lead{.wave = Wave::Square,
                     .envelope = {.attack = 0.005f, .decay = 0.08f, .sustain = 0.6f, .release = 0.08f},
                     .volume = 0.16f,
                     .duty = 0.25f,
                     .lowpassHz = 3000,
                     .vibratoHz = 5.5f,
                     .vibratoSemitones = 0.1f};
  // The whole melody is one sequence from time 0, whereas bass and drums are placed by bar and
  // beat. Each row must therefore add up to four beats, or every later row slides against the
  // chords. The fourth row's -1 entry counts too: 1 + 0.5 + 0.5 + 1.5 + 0.5 = 4.
  synth.Sequence(lead, {{76, 0.5f}, {79, 0.5f}, {84, 1},    {79, 0.5f}, {76, 0.5f}, {79, 1},  // C
                        {74, 0.5f}, {79, 0.5f}, {83, 1},    {81, 0.5f}, {79, 0.5f}, {74, 1},  // G
                        {72, 0.5f}, {76, 0.5f}, {81, 1},    {79, 0.5f}, {76, 0.5f}, {72, 1},  // Am
                        {77, 1},    {76, 0.5f}, {74, 0.5f}, {72, 1.5f}, {-1, 0.5f},           // F
                        {76, 0.5f}, {79, 0.5f}, {84, 1},    {86, 0.5f}, {84, 0.5f}, {79, 1},  // C
                        {83, 0.5f}, {81, 0.5f}, {79, 1},    {74, 0.5f}, {76, 0.5f}, {79, 1},  // G
                        {81, 1},    {79, 0.5f}, {77, 0.5f}, {76, 1},    {74, 1},              // F
                        {74, 0.5f}, {76, 0.5f}, {79, 0.5f}, {83, 0.5f}, {79, 2}},             // G
                 Bpm);

  for (int beat = 0; beat < Bars * 4; ++beat) {
    const float at = static_cast<float>(beat) * Beat;
    // Beats count from 0, so the falling low drum lands on the first and third beats of a bar and
    // the noise hit on the second and fourth.
    if (beat % 2 == 0) {
      synth.Add({.hz = 120, .endHz = 45, .duration = 0.08f, .envelope = {.attack = 0.001f, .release = 0.1f}, .volume = 0.5f}, at);
    } else {
      synth.Add({.wave = Wave::Noise,
                 .duration = 0.02f,
                 .envelope = {.attack = 0.001f, .release = 0.12f},
                 .volume = 0.18f,
                 .lowpassHz = 5000,
                 .highpassHz = 400,
                 .seed = 200 + static_cast<uint32_t>(beat)},
                at);
    }
    // A quiet high tick halfway between beats, 0.2 s after each; the last is at 12.6 s, still
    // inside the loop. Its seeds start at 300, apart from the 201 to 231 used by the noise hits.
    synth.Add({.wave = Wave::Noise,
               .duration = 0.005f,
               .envelope = {.attack = 0.001f, .release = 0.03f},
               .volume = 0.08f,
               .highpassHz = 7000,
               .seed = 300 + static_cast<uint32_t>(beat)},
              at + Beat / 2);
  }
  synth.FoldLoop(static_cast<float>(Bars * 4) * Beat);
  return synth;
}

// One row of the clip table. The peak is the level handed to Normalize, which sets how loud clips
// are against one another whatever their layers add up to.
struct Recipe {
  const char* name;
  std::function<ClipSynth()> make;
  float peak;
};

// Built once on first use and kept for the program's life, so references and name pointers taken
// from it stay valid. In each row the qualified name is the string constant and the bare one is
// the recipe function. A new clip needs a row here to be registered and listed.
const std::vector<Recipe>& Recipes() {
  static const std::vector<Recipe> recipes = {
      {clips::Swing, Swing, 0.8f},          {clips::Death, Death, 0.9f},          {clips::Coin, Coin, 0.6f},
      {clips::Break, Break, 0.85f},         {clips::Explosion, Explosion, 0.95f}, {clips::UltimateLoop, UltimateLoop, 0.7f},
      {clips::Charge, Charge, 0.8f},        {clips::Click, Click, 0.6f},          {clips::Buy, Buy, 0.7f},
      {clips::Fireworks, Fireworks, 0.85f}, {clips::Ticking, Ticking, 0.6f},      {clips::WheelLoop, WheelLoop, 0.6f},
      {clips::WheelStop, WheelStop, 0.75f}, {clips::Revive, Revive, 0.8f},        {clips::Win, Win, 0.85f},
      {clips::Fail, Fail, 0.85f},           {clips::Music, Music, 0.7f},
  };
  return recipes;
}

}  // namespace

void StockClips::RegisterAll() {
  // Synthesis is most of a start's own work, and no clip depends on another; they are registered
  // in their fixed order afterwards.
  const std::vector<Recipe>& recipes = Recipes();
  // Optionals give every clip a slot before any exists, without needing a default-constructed
  // AudioClip.
  std::vector<std::optional<AudioClip>> clips(recipes.size());
  // Iteration i reads only recipe i and fills only slot i, and the vector keeps its size, so no
  // lock is needed.
  ParallelFor(recipes.size(),
              [&](size_t i) { clips[i].emplace(recipes[i].make().Normalize(recipes[i].peak).Build(recipes[i].name)); });
  // Dereferencing relies on ParallelFor having finished every iteration, so that each slot is
  // filled.
  for (std::optional<AudioClip>& clip : clips) AudioClips::Register(std::move(*clip));
}

// Copies the names in table order, once, on the first call; nothing has to be registered
// beforehand.
const std::vector<std::string>& StockClips::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Recipe& recipe : Recipes()) all.emplace_back(recipe.name);
    return all;
  }();
  return names;
}

}  // namespace engine
