/*
 * Simulates particles step by step: Simulate ages them, drops the dead, moves the rest and only
 * then emits, so a new particle first moves on the next step. Emission goes from RunEmission,
 * which turns bursts and rate into counts, through Emit to EmitOne, which rolls the start values.
 * The particles outlive the emission state: after Stop or the end of a cycle they go on moving
 * until their lifetime ends.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Each system takes the next number, so neighbours get different streams, and systems built in the
// same order get the same ones on each run.
std::atomic<uint32_t> nextSeed{12345};
constexpr float Gravity = 9.81f;

}  // namespace

ParticleSystem::ParticleSystem(ParticleSystemDef def) : _def(std::move(def)), _random(nextSeed++) {}

void ParticleSystem::SetStartColor(const Color& color) {
  _def.startColorMin = color;
  _def.startColorMax = color;
}

void ParticleSystem::Play() {
  _playing = true;
  _time = 0;
  _rateCarry = 0;
  // The interval leaves out its lower end, so it must start below 0 to catch a burst at time 0;
  // the zero delta adds nothing to the rate.
  RunEmission(-1.0f, 0.0f, 0.0f);  // bursts at time 0 go out at once
}

void ParticleSystem::Stop(bool clear) {
  _playing = false;
  if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::OnEnable() {
  if (_def.playOnAwake) Play();
}

void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

float ParticleSystem::Draw(const FloatRange& range) {
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  return range.min + (range.max - range.min) * uniform(_random);
}

void ParticleSystem::EmitOne() {
  // At the cap the new particle is dropped, not an old one, and no random numbers are used up.
  if (static_cast<int>(_particles.size()) >= _def.maxParticles) return;
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  const float azimuth = glm::two_pi<float>() * uniform(_random);
  float cosPolar = 0;
  switch (_def.shape) {
    // An even draw of the cosine, not of the angle, covers the sphere evenly; even angles would
    // crowd the poles.
    case ParticleShape::Sphere: cosPolar = 2 * uniform(_random) - 1; break;
    case ParticleShape::Hemisphere: cosPolar = uniform(_random); break;
    case ParticleShape::Cone: {
      const float cosMax = std::cos(glm::radians(_def.coneAngleDegrees));
      // At 25 degrees cosMax is about 0.906, so the cosine falls between 0.906 and 1.
      cosPolar = 1 - uniform(_random) * (1 - cosMax);
      break;
    }
  }
  const float sinPolar = std::sqrt(std::max(0.0f, 1 - cosPolar * cosPolar));
  glm::vec3 direction{sinPolar * std::cos(azimuth), cosPolar, sinPolar * std::sin(azimuth)};
  Particle particle;
  // The cube root fills the ball evenly by volume; a plain draw would bunch particles at the
  // centre.
  particle.position = direction * (_def.shapeRadius * std::cbrt(uniform(_random)));
  particle.velocity = direction * Draw(_def.startSpeed);
  particle.lifetime = std::max(Draw(_def.startLifetime), 1e-3f);
  particle.startSize = Draw(_def.startSize);
  // From the low end, so a range of one colour (a recoloured effect) gives exactly that colour
  // whatever the draw; a blend of both ends would round it by a bit now and then.
  particle.color = _def.startColorMin + (_def.startColorMax - _def.startColorMin) * uniform(_random);
  if (_def.worldSpace) {
    const Transform& t = GetTransform();
    particle.position = t.TransformPoint(particle.position);
    particle.velocity = t.TransformDirection(particle.velocity);
  }
  _particles.push_back(particle);
}

// Emission over the cycle interval (from, to]: bursts whose time falls in it, and the rate.
void ParticleSystem::RunEmission(float from, float to, float deltaTime) {
  for (const ParticleBurst& burst : _def.bursts) {
    // A burst at 0.5 fires in the step (0.4, 0.5] and not again in (0.5, 0.6].
    if (burst.time > from && burst.time <= to) Emit(burst.count);
  }
  // The fraction is carried over: 10 per second in steps of 0.25 s gives 2.5, so 2 go out, then 3.
  _rateCarry += _def.rateOverTime * deltaTime;
  const int whole = static_cast<int>(_rateCarry);
  _rateCarry -= static_cast<float>(whole);
  Emit(whole);
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime <= 0) return;
  for (Particle& p : _particles) p.age += deltaTime;
  _particles.erase(std::remove_if(_particles.begin(), _particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   _particles.end());
  const glm::vec3 gravity{0, -Gravity * _def.gravityModifier, 0};
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the floor of 0 stops a long frame from reversing
  // it.
  const float keep = std::max(0.0f, 1.0f - _def.drag * deltaTime);
  for (Particle& p : _particles) {
    p.velocity = (p.velocity + gravity * deltaTime) * keep;
    p.position += p.velocity * deltaTime;
  }
  if (!_playing) return;
  // The floor keeps a looping cycle of zero length from spinning forever below.
  const float duration = std::max(_def.duration, 1e-3f);
  float from = _time;
  float remaining = deltaTime;
  // A long frame may cross several cycle ends; each cycle fires its bursts once.
  while (remaining > 0 && _playing) {
    // With duration 1, time 0.9 and delta 0.25, this takes 0.1 to the cycle's end, then 0.15 of
    // the next.
    const float step = std::min(remaining, duration - from);
    RunEmission(from, from + step, step);
    remaining -= step;
    from += step;
    // The tolerance accepts a sum that rounding left just short of the cycle's end.
    if (from < duration - 1e-6f) break;
    if (!_def.looping) {
      _playing = false;
      break;
    }
    from = 0;
    RunEmission(-1.0f, 0.0f, 0.0f);
  }
  _time = _playing ? from : duration;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  return particle.startSize * glm::mix(1.0f, _def.endSizeFactor, particle.NormalizedAge());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  Color color = particle.color;
  if (_def.fadeOut) color.a *= 1.0f - particle.NormalizedAge();
  return color;
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  return _def.worldSpace ? particle.position : GetTransform().TransformPoint(particle.position);
}

}  // namespace engine
