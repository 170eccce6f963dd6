#pragma once
// The look of a code-built on/off switch: the knob slides to the right and the track turns green
// while its toggle is on, however the toggle was set (by a press or by code without notice).

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"

namespace game {

class SwitchLook final : public engine::Component {
 public:
  void SetParts(engine::Toggle* toggle, engine::Image* track, engine::RectTransform* knob, float travel) {
    _toggle = toggle;
    _track = track;
    _knob = knob;
    _travel = travel;
  }
  void SetColors(const engine::Color& on, const engine::Color& off) {
    _onColor = on;
    _offColor = off;
  }

 protected:
  void LateUpdate() override;

 private:
  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::Image> _track;
  engine::Ref<engine::RectTransform> _knob;
  float _travel = 0;  // canvas units from the centre to either end
  engine::Color _onColor{0.26f, 0.74f, 0.36f, 1.0f};
  engine::Color _offColor{0.36f, 0.40f, 0.52f, 1.0f};
};

}  // namespace game
