#pragma once
// Keeps the close view of the menu and the victory clear: while the camera rig is in its close
// view, whatever stands between the lens and the followed fighter (a haystack at its feet, a bot
// beside the lens) is not drawn; it shows again as soon as the rig heads back to the play view.
// Only drawing changes: what is hidden still collides and blocks paths.

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CameraFollow;

class CloseViewClearance final : public engine::Component {
 public:
  // The rig whose view and target it watches; this component sits on the lens.
  void SetRig(CameraFollow* rig);
  // The layers of what may be hidden (never the ground the fighter stands on).
  void SetOccluderLayers(uint32_t layerMask) { _occluderLayers = layerMask; }

  // Renderers hidden right now.
  size_t HiddenCount() const { return _hidden.size(); }

 protected:
  void LateUpdate() override;
  void OnDisable() override { ShowAll(); }

 private:
  std::vector<engine::MeshRenderer*> FindOccluders() const;
  void ShowAll();

  engine::Ref<CameraFollow> _rig;
  uint32_t _occluderLayers = engine::AllLayers;
  std::vector<engine::Ref<engine::MeshRenderer>> _hidden;
};

}  // namespace game
