/*
 * Both label kinds share one path, Fill, which looks the key up and sets the text; without a label
 * even the lookup is skipped.
 */
#include "game/localization/Localized.h"

#include "engine/ui/Text.h"
#include "game/localization/DLocalizationManager.h"

namespace game {

namespace {

void Fill(engine::Text* label, const std::string& key) {
  if (label) label->SetText(DLocalizationManager::Instance().GetLocalText(key));
}

}  // namespace

void LocalizedText::Localize() { Fill(text.Get(), key); }

void LocalizedTextMP::Localize() { Fill(text.Get(), key); }

}  // namespace game
