#pragma once
// The fighters' outfits as a catalogue in skin-kind order, until the skin collection lists them
// itself: entry i is the template of TypeSkinEnum i.

#include <string>

#include "engine/scene/Component.h"
#include "game/combat/ISkinCatalogue.h"

namespace game::content {

class StockSkinCatalogue final : public engine::Component, public ISkinCatalogue {
 public:
  int SkinCount() const override;
  std::string SkinTemplate(int index) const override;
};

}  // namespace game::content
