/*
 * Chooses between an asset's two texts, falling back to English when the Russian one is empty, and
 * fills both from JSON.
 */
#include "game/progression/LocalizedText.h"

#include "engine/core/JsonFields.h"

namespace game {

const std::string& LocalizedText::In(const std::string& languageCode) const {
  if ((languageCode == "RU" || languageCode == "ru") && !_ru.empty()) return _ru;
  return _en;
}

void from_json(const nlohmann::json& json, LocalizedText& text) {
  engine::ReadField(json, "en", text._en);
  engine::ReadField(json, "ru", text._ru);
}

}  // namespace game
