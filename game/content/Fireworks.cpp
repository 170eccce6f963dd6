/*
 * Runs a fireworks show from a small pool of shells, each an object with a trail system and a
 * child burst system. Update advances the shells in flight, then counts down to the next launch;
 * Launch fixes a path for the next shell in turn, and Fly moves it along that path until it bursts
 * at the top. The builders assemble the show in three layers: the bare show, a stage whose own
 * camera draws it into a texture, and a canvas that displays that texture. They hand everything
 * back inactive, and enabling the show resets it through OnEnable.
 */
#include "game/content/Fireworks.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ModelParts.h"

namespace game::content {

namespace {

constexpr int ShellCount = 4;  // (RiseSeconds + a burst's life) / LaunchInterval shells are out at once
constexpr int SparksPerBurst = 120;
// Portrait, 9:16, to match the roughly 6.5 by 11.5 m that the stage camera sees.
constexpr int StagePixelsWide = 540;
constexpr int StagePixelsHigh = 960;

// Shell colours: each burst takes one, its sparks range from it to a paler shade.
const engine::Color Palette[] = {{1.0f, 0.25f, 0.3f, 1}, {1.0f, 0.8f, 0.2f, 1},  {0.3f, 0.9f, 0.4f, 1},
                                 {0.3f, 0.6f, 1.0f, 1},  {0.85f, 0.4f, 1.0f, 1}, {1.0f, 0.55f, 0.15f, 1}};

engine::ParticleSystem* TrailSystem(engine::GameObject& shell, float scale) {
  engine::ParticleSystemDef def;
  def.looping = true;
  def.playOnAwake = false;
  def.rateOverTime = 70;
  def.startLifetime = {0.25f, 0.45f};
  def.startSpeed = {0.1f * scale, 0.4f * scale};
  def.startSize = {0.12f * scale, 0.2f * scale};
  def.startColorMin = {1.0f, 0.85f, 0.55f, 1};
  def.startColorMax = {1.0f, 0.95f, 0.85f, 1};
  def.gravityModifier = 0.05f;
  def.endSizeFactor = 0.3f;
  def.blend = engine::ParticleBlend::Additive;
  // At 70 particles a second living at most 0.45 s, about 32 are alive at once, so the cap is not
  // reached.
  def.maxParticles = 60;
  return shell.AddComponent<engine::ParticleSystem>(def);
}

// Sits on a child object, so it rides up with the shell and its sparks start where the flight
// ends. It does not play by itself: Fly emits each burst by hand.
engine::ParticleSystem* BurstSystem(engine::GameObject& shell, float scale) {
  const float burstSpeed = 4.5f * scale;
  engine::ParticleSystemDef def;
  def.playOnAwake = false;
  def.startLifetime = {1.1f, 1.7f};
  def.startSpeed = {burstSpeed * 0.75f, burstSpeed};
  def.startSize = {0.2f * scale, 0.3f * scale};
  def.gravityModifier = 0.12f;
  def.drag = 1.1f;
  // Sparks shrink away instead of fading, so they stay bright points to the end.
  def.endSizeFactor = 0;
  def.fadeOut = false;
  def.shape = engine::ParticleShape::Sphere;
  def.shapeRadius = 0.05f;
  // Plain blending keeps the colours against a bright lawn, where added light would wash to white.
  def.blend = engine::ParticleBlend::Alpha;
  // Room for two bursts. Four launches at the shortest gap of 0.315 s bring a shell round again
  // after about 1.26 s, while sparks may live 1.7 s, so an old burst can overlap the new one.
  def.maxParticles = SparksPerBurst * 2;
  engine::GameObject* node = AddNode(&shell.GetTransform(), "Burst");
  return node->AddComponent<engine::ParticleSystem>(def);
}

}  // namespace

void Fireworks::SetArea(float width, float depth, float minHeight, float maxHeight) {
  _width = width;
  _depth = depth;
  _minHeight = minHeight;
  // Raised to the minimum if given lower, since the random draw in Launch needs an ordered range.
  _maxHeight = std::max(minHeight, maxHeight);
}

void Fireworks::AddShell(engine::ParticleSystem* trail, engine::ParticleSystem* burst) {
  Shell shell;
  // The trail's object is the one that gets moved, so the burst has to sit on or below it to go
  // off at the top.
  shell.object = &trail->GetGameObject();
  shell.trail = trail;
  shell.burst = burst;
  _shells.push_back(shell);
}

// Drops whatever was in flight when the show was last switched off. The turn of the shells and the
// random stream carry on, so a second showing differs from the first.
void Fireworks::OnEnable() {
  for (Shell& shell : _shells) {
    shell.flying = false;
    shell.trail->Stop(true);
    shell.burst->Clear();
  }
  _untilLaunch = 0;  // the first shell goes up at once
  _shellsBurst = 0;
}

void Fireworks::Update() {
  // Upright in the world, wherever the parent points.
  GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
  const float deltaTime = engine::Time::DeltaTime();
  // Flights advance before the launch below, so a new shell spends its first frame at its starting
  // point with age 0.
  for (Shell& shell : _shells) {
    if (shell.flying) Fly(shell, deltaTime);
  }
  _untilLaunch -= deltaTime;
  if (_untilLaunch <= 0 && !_shells.empty()) {
    Launch();
    // Added rather than assigned, so the overshoot of a frame is not lost: at -0.02 s a gap of
    // 0.45 s leaves 0.43 s. The gaps range from 0.315 to 0.585 s, and a frame launches one shell
    // at most.
    _untilLaunch += LaunchInterval * Uniform(0.7f, 1.3f);
  }
}

// Needs at least one shell, as the turn is taken modulo their count; Update checks that.
void Fireworks::Launch() {
  Shell& shell = _shells[_nextShell];
  _nextShell = (_nextShell + 1) % _shells.size();
  // Both ends of the path are world positions taken now, so a parent that moves later does not
  // bend a flight under way. With a width of 5 the shell starts within 2.5 m of the centre and
  // drifts sideways by up to 0.5 m.
  const glm::vec3 base = GetTransform().Position();
  shell.from = base + glm::vec3(Uniform(-0.5f, 0.5f) * _width, 0, Uniform(-0.5f, 0.5f) * _depth);
  shell.to = shell.from + glm::vec3(Uniform(-0.1f, 0.1f) * _width, Uniform(_minHeight, _maxHeight), 0);
  shell.age = 0;
  shell.flying = true;
  shell.object->GetTransform().SetPosition(shell.from);
  shell.trail->Play();
}

void Fireworks::Fly(Shell& shell, float deltaTime) {
  shell.age += deltaTime;
  // Capped at 1 so that a long frame still ends exactly at the top. The easing below puts the
  // shell three quarters of the way up at half time.
  const float t = std::min(shell.age / RiseSeconds, 1.0f);
  // Fast off the ground, slowing towards the top, like a shell losing its push.
  const float eased = 1 - (1 - t) * (1 - t);
  shell.object->GetTransform().SetPosition(glm::mix(shell.from, shell.to, eased));
  if (t < 1) return;
  shell.flying = false;
  shell.trail->Stop();
  // The draw stops at 0.999 so the index stays in range: with six colours the largest product is
  // 5.994, which truncates to 5.
  const engine::Color& color = Palette[static_cast<size_t>(Uniform(0, 0.999f) * std::size(Palette))];
  // The colours must be set before Emit for this burst to use them.
  engine::ParticleSystemDef& def = shell.burst->MutableDef();
  def.startColorMin = color;
  def.startColorMax = glm::mix(color, engine::Colors::White, 0.45f);
  shell.burst->Emit(SparksPerBurst);
  ++_shellsBurst;
}

float Fireworks::Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(_random); }

engine::GameObject* BuildFireworks(engine::Transform& parent, const glm::vec3& position, float scale, float width) {
  engine::GameObject* root = AddNode(&parent, "Fireworks", position);
  auto* fireworks = root->AddComponent<Fireworks>();
  // The width is passed as it is, while the depth and the burst heights grow with the scale.
  fireworks->SetArea(width, 1.0f * scale, 4.5f * scale, 8.5f * scale);
  for (int i = 0; i < ShellCount; ++i) {
    engine::GameObject* shell = AddNode(&root->GetTransform(), "Shell");
    fireworks->AddShell(TrailSystem(*shell, scale), BurstSystem(*shell, scale));
  }
  root->SetActive(false);
  return root;
}

engine::GameObject* BuildFireworksStage(engine::Scene& scene, const char* name, const char* texture, const glm::vec3& position) {
  engine::GameObject* stage = scene.CreateObject(name);
  stage->GetTransform().SetLocalPosition(position);
  // The camera sees about 6.5 m across and 11.5 m up at 10 m; the shells rise from its lower edge.
  BuildFireworks(stage->GetTransform(), {0, -5.0f, 0}, 1.0f, 5.0f)->SetActive(true);
  engine::GameObject* lens = AddNode(&stage->GetTransform(), "FireworksCamera", {0, 0, -10});
  auto* camera = lens->AddComponent<engine::Camera>();
  camera->SetMainTagged(false);
  camera->SetClearMode(engine::CameraClear::SolidColor);
  // Zero alpha leaves the texture clear between the sparks, so the screen beneath shows through.
  camera->SetBackgroundColor({0, 0, 0, 0});
  camera->SetTargetTexture(engine::RenderTexture::Create(StagePixelsWide, StagePixelsHigh, texture));
  stage->SetActive(false);
  return stage;
}

std::vector<engine::GameObject*> BuildFireworksOverlay(engine::Scene& scene, const char* name, const char* texture,
                                                       const glm::vec3& stagePosition, int canvasOrder) {
  engine::GameObject* canvas = engine::CreateUiObject(scene, std::string(name) + "Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortOrder(canvasOrder);
  engine::GameObject* view = engine::CreateUiObject("FireworksView", &canvas->GetTransform());
  view->GetComponent<engine::RectTransform>()->Stretch();
  auto* image = view->AddComponent<engine::Image>();
  // The texture name is the only link between this image and the stage's camera, so both must get
  // the same one.
  image->SetSprite(texture);
  image->SetRaycastTarget(false);
  canvas->SetActive(false);
  return {canvas, BuildFireworksStage(scene, name, texture, stagePosition)};
}

}  // namespace game::content
