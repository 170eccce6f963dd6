#pragma once
// Makes the links of the label on its object tappable: a tap on a link's words opens the
// link's address in the user's browser. Taps beside the links do nothing.

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

class LinkOpener final : public engine::Component, public engine::PointerHandler {
 public:
  void OnPointerClick(const engine::PointerData& data) override;
};

}  // namespace game
