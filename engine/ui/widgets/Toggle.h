#pragma once
// An on/off switch: a click flips it; its check graphic is shown while on. In a group, turning
// one on turns the others off.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  // Notifies OnValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  // The check mark, enabled exactly while the toggle is on.
  void SetCheckGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerData& data) override;

 protected:
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);
  void ShowCheck();

  bool _isOn = false;
  Ref<Graphic> _check;
  Ref<ToggleGroup> _group;
};

}  // namespace engine
