#pragma once
// An outfit a fighter wears: body pieces that follow the rig's bones, rigid accessories, a
// broken-apart variant shown at death, and the marked material whose instances take the
// fighter's colours. Lives on each skin template and on the copy a fighter wears.

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/combat/fighter/PositionPart.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class BloodColorEffect;

// An outfit piece and the name of the rig bone it follows.
struct SkinBinding {
  std::string bone;
  engine::Transform* part = nullptr;
};

struct SkinParts {
  engine::Transform* skinnedMesh = nullptr;  // holds the body pieces until they are bound
  std::vector<SkinBinding> bodyParts;
  std::vector<engine::MeshRenderer*> meshRenderers;  // rigid accessories, each under a body piece
  engine::Transform* brokenTransform = nullptr;
  engine::MaterialPtr characterMaterial;
};

class Skin final : public engine::Component {
 public:
  void SetParts(SkinParts parts) { _parts = std::move(parts); }

  // Hangs the body pieces on the bones of that rig (found by name below `defaultSkinned`) and
  // records the accessories' rest poses.
  void Init(engine::Transform& defaultSkinned);
  // Tints the instances of the marked material only; the blood takes the glow colour.
  void SetColor(const engine::Color& color, const engine::Color& emissionColor, BloodColorEffect* bloodColorEffect);
  // Half a second of real time later, puts the accessories back at their rest poses.
  void ResetReborn();
  // Destroys the body pieces, the skinned mesh, the broken variant and the skin's own object.
  void DestroyOutfit();

  engine::Transform* SkinnedMesh() const { return _parts.skinnedMesh; }
  engine::Transform* BrokenTransform() const { return _parts.brokenTransform; }
  engine::Material* NewCharacterMaterial() const { return _newCharacterMaterial; }
  const std::vector<PositionPart>& Positions() const { return _positionPart; }
  const std::vector<engine::MeshRenderer*>& MeshRenderers() const { return _parts.meshRenderers; }

  // A material instance's name without its " (Instance)" suffix.
  static std::string SourceMaterialName(const std::string& name);

 private:
  void Tint(engine::MeshRenderer& renderer, const engine::Color& color, const engine::Color& emissionColor);
  void RestorePositions();

  SkinParts _parts;
  std::vector<PositionPart> _positionPart;
  engine::Material* _newCharacterMaterial = nullptr;  // owned by its renderer
};

}  // namespace game
