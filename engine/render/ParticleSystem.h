#pragma once
// Particle effects (blood, debris, explosions, sparkles, fireworks): simulated in Update on game
// time, headless too, and drawn by the GL backend as camera-facing soft discs. Each system has its
// own random stream, so effects never shift the game's random sequence.

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// A value drawn uniformly between min and max for each particle.
struct FloatRange {
  float min = 0;
  float max = 0;
  FloatRange() = default;
  FloatRange(float value) : min(value), max(value) {}  // NOLINT: a constant reads naturally
  FloatRange(float low, float high) : min(low), max(high) {}
};

struct ParticleBurst {
  float time = 0;  // seconds after the start of each cycle
  int count = 10;
};

// Where particles start and which way they fly, around the transform's up axis (+y).
enum class ParticleShape { Sphere, Hemisphere, Cone };
enum class ParticleBlend { Alpha, Additive };

struct ParticleSystemDef {
  float duration = 1.0f;  // seconds of one cycle
  bool looping = false;
  bool playOnAwake = true;  // plays whenever the object becomes active
  FloatRange startLifetime{1.0f};
  FloatRange startSpeed{3.0f};
  FloatRange startSize{0.3f};  // world units across
  // Each particle's start colour lies between these two.
  Color startColorMin = Colors::White;
  Color startColorMax = Colors::White;
  float gravityModifier = 0;  // times 9.81 m/s^2 downwards
  float drag = 0;             // fraction of speed lost per second
  float rateOverTime = 0;     // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Sphere;
  float shapeRadius = 0.1f;        // start positions lie within this radius
  float coneAngleDegrees = 25.0f;  // half angle, for Cone
  bool worldSpace = true;          // particles stay where emitted when the object moves
  int maxParticles = 500;
  float endSizeFactor = 1.0f;  // size at death relative to the start size
  bool fadeOut = true;         // alpha falls to 0 over the lifetime
  ParticleBlend blend = ParticleBlend::Alpha;
};

struct Particle {
  glm::vec3 position{0.0f};  // world space, or the object's local space
  glm::vec3 velocity{0.0f};
  float age = 0;
  float lifetime = 1;
  float startSize = 0.3f;
  Color color = Colors::White;
  float NormalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  explicit ParticleSystem(ParticleSystemDef def = {});

  const ParticleSystemDef& Def() const { return _def; }
  ParticleSystemDef& MutableDef() { return _def; }
  // Both ends of the start colour range.
  void SetStartColor(const Color& color);
  Color StartColor() const { return _def.startColorMin; }

  // Restarts the cycle and emission (particles alive stay).
  void Play();
  // Stops emitting; the particles already out live on unless `clear`.
  void Stop(bool clear = false);
  void Clear() { _particles.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return _playing; }
  // Playing, or any particle still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& Particles() const { return _particles; }
  // Seconds into the current cycle.
  float CycleTime() const { return _time; }

  // Size and colour of a particle now, after its size and fade over lifetime.
  float CurrentSize(const Particle& particle) const;
  Color CurrentColor(const Particle& particle) const;
  // A particle's world position (local ones go through the transform).
  glm::vec3 WorldPosition(const Particle& particle) const;

  // Advances by `deltaTime` seconds; Update calls it with the frame's game delta.
  void Simulate(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void EmitOne();
  void RunEmission(float from, float to, float deltaTime);
  float Draw(const FloatRange& range);

  ParticleSystemDef _def;
  std::vector<Particle> _particles;
  std::minstd_rand _random;
  bool _playing = false;
  float _time = 0;
  float _rateCarry = 0;
};

}  // namespace engine
