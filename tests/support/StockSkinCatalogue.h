#pragma once
// For arenas built without the skin collection: every outfit in skin-kind order, entry i being
// the template of TypeSkinEnum i.

#include <string>

#include "engine/scene/Component.h"
#include "game/combat/ISkinCatalogue.h"

namespace test {

class StockSkinCatalogue final : public engine::Component, public game::ISkinCatalogue {
 public:
  int SkinCount() const override;
  std::string SkinTemplate(int index) const override;
};

}  // namespace test
