/*
 * Turns an index from 0 to SkinKinds - 1 straight into a skin kind; kinds added after
 * SkinStormtrooper stay uncounted until SkinKinds changes.
 */
#include "tests/support/StockSkinCatalogue.h"

#include "game/content/templates/SkinTemplates.h"

namespace test {

namespace {

constexpr int SkinKinds = static_cast<int>(game::TypeSkinEnum::SkinStormtrooper) + 1;

}  // namespace

int StockSkinCatalogue::SkinCount() const { return SkinKinds; }

std::string StockSkinCatalogue::SkinTemplate(int index) const {
  return game::content::SkinTemplateName(static_cast<game::TypeSkinEnum>(index));
}

}  // namespace test
