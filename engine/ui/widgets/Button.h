#pragma once
// A push button: OnClick fires when a press goes down and up on it while it is interactable.

#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerData& data) override;
};

}  // namespace engine
