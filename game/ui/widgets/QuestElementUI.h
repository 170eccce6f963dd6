#pragma once
// One row of the quest screen: the quest's title with its count, a progress bar and label, the
// coins it pays, a mark once it is complete and an overlay once it has been paid.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace game {

class DailyQuest;

class QuestElementUI final : public engine::Component {
 public:
  // The start of every quest title's dictionary key; the quest type's name ends it.
  static constexpr const char* DAILY_QUEST_PREFIX = "daily_quest_";

  struct Parts {
    engine::Slider* questProgressView = nullptr;
    engine::Text* questTitleText = nullptr;
    engine::Text* questProgressText = nullptr;
    engine::Text* rewardCountText = nullptr;
    engine::GameObject* completePanel = nullptr;
    engine::GameObject* completeQuestImage = nullptr;
  };
  void SetParts(const Parts& parts);

  // Fills the row; nothing happens for no quest.
  void SetInfo(const DailyQuest* quest, int32_t rewardPerQuest);
  static std::string GetTitleText(const DailyQuest& quest);

 private:
  engine::Ref<engine::Slider> _questProgressView;
  engine::Ref<engine::Text> _questTitleText;
  engine::Ref<engine::Text> _questProgressText;
  engine::Ref<engine::Text> _rewardCountText;
  engine::Ref<engine::GameObject> _completePanel;
  engine::Ref<engine::GameObject> _completeQuestImage;
};

}  // namespace game
