/*
 * Lists the outfits by turning an index straight into the enum value of the same number.
 */
#include "game/content/StockSkinCatalogue.h"

#include "game/content/SkinTemplates.h"

namespace game::content {

namespace {

// Right as long as the enum counts up from 0 without gaps and SkinStormtrooper stays its last
// value.
constexpr int SkinKinds = static_cast<int>(TypeSkinEnum::SkinStormtrooper) + 1;

}  // namespace

int StockSkinCatalogue::SkinCount() const { return SkinKinds; }

// The index is not checked, so callers keep it between 0 and SkinCount() - 1.
std::string StockSkinCatalogue::SkinTemplate(int index) const {
  return SkinTemplateName(static_cast<TypeSkinEnum>(index));
}

}  // namespace game::content
