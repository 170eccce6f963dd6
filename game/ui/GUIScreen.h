#pragma once
// One screen of the UI: shown and hidden by the screen manager.

#include "engine/scene/Component.h"

namespace game {

class GUIScreen : public engine::Component {
 public:
  bool IsShown() const;
  void Show();
  void Hide();

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
};

}  // namespace game
