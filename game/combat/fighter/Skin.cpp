/*
 * Dresses a fighter and undresses it again. Init hangs the body pieces on the rig's bones and
 * notes where the accessories rest, SetColor tints the marked material on both, and ResetReborn
 * later puts the accessories back. Init must come before ResetReborn's delayed call, which works
 * from the poses it recorded. DestroyOutfit has to collect pieces that by then sit in the rig's
 * tree.
 */
#include "game/combat/fighter/Skin.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/DelayedCalls.h"
#include "game/combat/BloodColorEffect.h"

namespace game {

namespace {

// Depth-first search that includes the root itself; of several bones with the same name, the first
// one met wins.
engine::Transform* FindBone(engine::Transform& root, const std::string& name) {
  if (root.GetGameObject().Name() == name) return &root;
  for (engine::Transform* child : root.Children()) {
    if (engine::Transform* found = FindBone(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void Skin::Init(engine::Transform& defaultSkinned) {
  for (const SkinBinding& binding : _parts.bodyParts) {
    engine::Transform* bone = FindBone(defaultSkinned, binding.bone);
    if (!bone) {
      engine::Log::Error("Skin " + GetGameObject().Name() + ": the rig has no bone " + binding.bone);
      // A piece without its bone stays under its present parent, and the remaining pieces are
      // still bound.
      continue;
    }
    binding.part->SetParent(bone, false);
  }
  // Entry i belongs to mesh renderer i. Clearing first keeps the two lists aligned when Init runs
  // again.
  _positionPart.clear();
  for (const engine::MeshRenderer* renderer : _parts.meshRenderers) {
    const engine::Transform& part = renderer->GetTransform();
    _positionPart.push_back({part.LocalPosition(), part.LocalEulerAngles()});
  }
}

// "Body (Instance)" gives "Body", and so does "Body (Instance) (Instance)", because the cut is at
// the first suffix; a name without one comes back whole.
std::string Skin::SourceMaterialName(const std::string& name) {
  const size_t suffix = name.find(" (Instance)");
  return suffix == std::string::npos ? name : name.substr(0, suffix);
}

void Skin::Tint(engine::MeshRenderer& renderer, const engine::Color& color, const engine::Color& emissionColor) {
  for (engine::Material* material : renderer.Materials()) {
    // Materials are matched by name because an instance is a different object from the marked
    // asset. If several match, all are tinted and _newCharacterMaterial keeps the last.
    if (SourceMaterialName(material->Name()) != _parts.characterMaterial->Name()) continue;
    _newCharacterMaterial = material;
    material->SetColor(engine::Material::BaseColorProperty, color);
    material->SetColor(engine::Material::EmissionColorProperty, emissionColor);
  }
}

void Skin::SetColor(const engine::Color& color, const engine::Color& emissionColor, BloodColorEffect* bloodColorEffect) {
  // A skin with no marked material keeps its own colours, but the blood below is still coloured.
  if (_parts.characterMaterial) {
    for (const SkinBinding& binding : _parts.bodyParts) {
      for (engine::MeshRenderer* renderer : binding.part->GetGameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        Tint(*renderer, color, emissionColor);
      }
    }
    for (engine::MeshRenderer* renderer : _parts.meshRenderers) Tint(*renderer, color, emissionColor);
  }
  if (bloodColorEffect) bloodColorEffect->SetColor(emissionColor);
}

void Skin::ResetReborn() {
  // The skin may be destroyed during the wait; the Ref then yields null and the delayed call does
  // nothing.
  engine::Ref<Skin> self(this);
  engine::InvokeDelayed(
      [self] {
        if (Skin* skin = self.Get()) skin->RestorePositions();
      },
      0.5f);
}

void Skin::RestorePositions() {
  // Bounded by both lists, so nothing moves if Init has not recorded any poses.
  for (size_t i = 0; i < _parts.meshRenderers.size() && i < _positionPart.size(); ++i) {
    engine::Transform& part = _parts.meshRenderers[i]->GetTransform();
    part.SetLocalPosition(_positionPart[i].Position);
    part.SetLocalEulerAngles(_positionPart[i].Angel);
  }
}

void Skin::DestroyOutfit() {
  // Init moved these pieces under the rig's bones, so destroying the skin's own object would leave
  // them on the fighter.
  for (const SkinBinding& binding : _parts.bodyParts) engine::Destroy(&binding.part->GetGameObject());
  if (_parts.skinnedMesh) engine::Destroy(&_parts.skinnedMesh->GetGameObject());
  if (_parts.brokenTransform) engine::Destroy(&_parts.brokenTransform->GetGameObject());
  engine::Destroy(&GetGameObject());
}

}  // namespace game
