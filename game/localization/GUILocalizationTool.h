#pragma once
// Localises a list of labels held elsewhere, once, when it starts: the plain ones, then the rich
// ones, each in list order.

#include <vector>

#include "engine/scene/Component.h"
#include "game/localization/Localized.h"

namespace game {

class GUILocalizationTool final : public engine::Component {
 public:
  std::vector<LocalizedText> localizedTexts;
  std::vector<LocalizedTextMP> localizedTextMPs;

  void Localize();

 protected:
  void Start() override { Localize(); }
};

}  // namespace game
