#include "game/combat/camera/CloseViewClearance.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/combat/camera/CameraFollow.h"

namespace game {

namespace {

// The corridor from the lens to the fighter's chest, probed with spheres that are widest at the
// lens: something close to it fills much of the screen even when it stands a little aside.
constexpr float ChestHeight = 1.0f;
constexpr float RadiusAtLens = 1.6f;
constexpr float RadiusAtFighter = 0.7f;
constexpr int Probes = 7;
constexpr float LastProbe = 0.85f;  // short of the fighter, whose own parts are never hidden

bool SameHierarchy(const engine::Transform& a, const engine::Transform& b) {
  return &a == &b || a.IsChildOf(b) || b.IsChildOf(a);
}

}  // namespace

void CloseViewClearance::SetRig(CameraFollow* rig) { _rig = rig; }

std::vector<engine::MeshRenderer*> CloseViewClearance::FindOccluders() const {
  std::vector<engine::MeshRenderer*> found;
  CameraFollow* rig = _rig.Get();
  engine::Transform* target = rig ? rig->Target() : nullptr;
  if (!target || rig->CurrentView() != CameraFollow::View::Close) return found;

  const glm::vec3 lens = GetTransform().Position();
  const glm::vec3 chest = target->Position() + glm::vec3(0, ChestHeight, 0);
  engine::PhysicsWorld& physics = GetGameObject().GetScene().System<engine::PhysicsWorld>();
  std::vector<engine::GameObject*> owners;
  for (int probe = 0; probe < Probes; ++probe) {
    const float along = LastProbe * static_cast<float>(probe) / static_cast<float>(Probes - 1);
    const float radius = glm::mix(RadiusAtLens, RadiusAtFighter, along);
    for (engine::Collider* collider :
         physics.OverlapSphere(glm::mix(lens, chest, along), radius, _occluderLayers, engine::QueryTriggers::Ignore)) {
      // A fighter's parts hang under its body; an obstacle is one object with its collider.
      engine::GameObject& own = collider->GetGameObject();
      auto* body = own.GetComponentInParent<engine::Rigidbody>();
      engine::GameObject* owner = body ? &body->GetGameObject() : &own;
      if (SameHierarchy(owner->GetTransform(), *target)) continue;
      if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
    }
  }
  for (engine::GameObject* owner : owners) {
    for (engine::MeshRenderer* renderer : owner->GetComponentsInChildren<engine::MeshRenderer>()) {
      found.push_back(renderer);
    }
  }
  return found;
}

void CloseViewClearance::LateUpdate() {
  const std::vector<engine::MeshRenderer*> occluders = FindOccluders();
  const auto occludes = [&](engine::MeshRenderer* renderer) {
    return std::find(occluders.begin(), occluders.end(), renderer) != occluders.end();
  };
  std::erase_if(_hidden, [&](const engine::Ref<engine::MeshRenderer>& hidden) {
    engine::MeshRenderer* renderer = hidden.Get();
    if (renderer && occludes(renderer)) return false;
    if (renderer) renderer->SetEnabled(true);
    return true;
  });
  for (engine::MeshRenderer* renderer : occluders) {
    // Only what this hid is shown again: a renderer that was off already stays someone else's.
    if (!renderer->Enabled()) continue;
    renderer->SetEnabled(false);
    _hidden.emplace_back(renderer);
  }
}

void CloseViewClearance::ShowAll() {
  for (const engine::Ref<engine::MeshRenderer>& hidden : _hidden) {
    if (engine::MeshRenderer* renderer = hidden.Get()) renderer->SetEnabled(true);
  }
  _hidden.clear();
}

}  // namespace game
