/*
 * Copies a quest's state into the widgets of one row. SetParts has to come first, because SetInfo
 * skips each widget that is not set. Nothing is kept from the quest, so the row shows later
 * progress only after another SetInfo.
 */
#include "game/ui/widgets/QuestElementUI.h"

#include "game/localization/DLocalizationManager.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ui/TextFormat.h"

namespace game {

void QuestElementUI::SetParts(const Parts& parts) {
  _questProgressView = parts.questProgressView;
  _questTitleText = parts.questTitleText;
  _questProgressText = parts.questProgressText;
  _rewardCountText = parts.rewardCountText;
  _completePanel = parts.completePanel;
  _completeQuestImage = parts.completeQuestImage;
}

std::string QuestElementUI::GetTitleText(const DailyQuest& quest) {
  // The dictionary key is built from the type's name, so renaming a type also needs its dictionary
  // entry renamed.
  const std::string key = DAILY_QUEST_PREFIX + DailyQuestTypeName(quest.QuestType());
  return FormatText(DLocalizationManager::Instance().GetLocalText(key), std::to_string(quest.NeedProgress()));
}

void QuestElementUI::SetInfo(const DailyQuest* quest, int32_t rewardPerQuest) {
  if (!quest) return;
  if (engine::Text* title = _questTitleText.Get()) title->SetText(GetTitleText(*quest));
  if (engine::Text* progress = _questProgressText.Get()) {
    progress->SetText(std::to_string(quest->CurrProgress()) + "/" + std::to_string(quest->NeedProgress()));
  }
  if (engine::Slider* bar = _questProgressView.Get()) {
    const float need = static_cast<float>(quest->NeedProgress());
    // Dividing as floats makes 3 of 10 fill 0.3 of the bar; a quest that needs 0 leaves it empty.
    bar->SetValueWithoutNotify(need > 0 ? static_cast<float>(quest->CurrProgress()) / need : 0.0f);
  }
  if (engine::Text* reward = _rewardCountText.Get()) reward->SetText(std::to_string(rewardPerQuest));
  if (engine::GameObject* mark = _completeQuestImage.Get()) mark->SetActive(quest->IsComplete());
  // A complete but unpaid quest shows the mark alone, a paid one both. Both flags are written
  // either way, so a reused row loses its old state.
  if (engine::GameObject* paid = _completePanel.Get()) paid->SetActive(quest->IsComplete() && quest->IsRewardClaimed());
}

}  // namespace game
