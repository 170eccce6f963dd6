/*
 * Polls the saved level, the bonus state and the language each frame, and rewrites the label only
 * when one of them differs from what was last shown.
 */
#include "game/ui/widgets/LevelCaption.h"

#include "engine/ui/Text.h"
#include "game/arena/SpawnController.h"
#include "game/core/LevelServices.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/ui/TextFormat.h"

namespace game {

namespace {

bool PlayingBonusLevel() {
  const SpawnController* spawn = LevelServices::Find<SpawnController>();
  // False while there is no spawn controller or it has no selection yet, so the caption then reads
  // as a normal level.
  return spawn && spawn->Selection() && spawn->Selection()->IsBonus();
}

}  // namespace

// The saved level counts from 0, so 4 is shown as level 5. BonusMark gives an empty text outside
// bonus levels, while the other mode always names the level or the bonus.
std::string LevelCaption::CaptionFor(Mode mode, int savedLevel, bool bonus) {
  DLocalizationManager& texts = DLocalizationManager::Instance();
  if (mode == Mode::BonusMark) return bonus ? texts.GetLocalText("title_bonus") : std::string();
  if (bonus) return texts.GetLocalText("title_bonus_level");
  return FormatText(texts.GetLocalText("title_level"), std::to_string(savedLevel + 1));
}

void LevelCaption::Update() {
  if (!_label || !DataManager::IsAwake()) return;
  const Shown now{DataManager::Instance().LastLevel(), PlayingBonusLevel(), DLocalizationManager::Instance().Language()};
  if (_shown && *_shown == now) return;
  const std::string caption = CaptionFor(_mode, now.level, now.bonus);
  // An empty caption stays truly empty instead of becoming a pair of bold tags.
  _label->SetText(caption.empty() ? caption : "<b>" + caption + "</b>");
  _shown = now;
}

}  // namespace game
