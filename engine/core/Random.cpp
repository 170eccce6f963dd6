/*
 * Draws random numbers from one generator state shared by all Random functions. They all take
 * their bits from NextBits, directly or through one another, so an added or dropped call shifts
 * every later result. Nothing locks the state, so callers must not draw from several threads at
 * once.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// splitmix64 seeding into xoshiro256**: small, fast, and the same numbers on every platform
// (std::uniform_*_distribution is not specified bit for bit, which would break repeatable runs).
struct Xoshiro256 {
  uint64_t s[4];

  void Seed(uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }

  // k must stay within 1 to 63, as a shift by 64 is undefined.
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  uint64_t Next() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Xoshiro256& Generator() {
  // A fixed first seed makes runs that never call Seed repeatable too.
  static Xoshiro256 generator = [] {
    Xoshiro256 g;
    g.Seed(0x5EED);
    return g;
  }();
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().Seed(seed); }

uint64_t Random::NextBits() { return Generator().Next(); }

float Random::Value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened to 64 bits because the difference may not fit an int: -2000000000 to 2000000000 spans
  // 4000000000.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

glm::vec3 Random::InsideUnitSphere() {
  // Draws from the enclosing cube until a point falls inside, about 52% of tries, so the number of
  // values used varies.
  for (;;) {
    glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
