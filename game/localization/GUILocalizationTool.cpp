/*
 * Has each listed entry look up its text afresh, so repeat calls refresh the labels.
 */
#include "game/localization/GUILocalizationTool.h"

namespace game {

void GUILocalizationTool::Localize() {
  for (LocalizedText& entry : localizedTexts) entry.Localize();
  for (LocalizedTextMP& entry : localizedTextMPs) entry.Localize();
}

}  // namespace game
