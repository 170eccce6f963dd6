/*
 * Supplies the hooks for plain fighters, where normal and bonus bots are set up alike because the
 * start delay is ignored.
 */
#include "game/arena/BotSetup.h"

#include "engine/core/Resources.h"
#include "game/combat/fighter/Character.h"
#include "game/combat/fighter/CharacterConfig.h"

namespace game {

BotSetup BotSetup::Default() {
  // The explicit return type keeps this a reference; a deduced one would return a copy, leaving
  // the caller's reference dangling.
  return {.loadConfig = [](const std::string& name) -> const CharacterConfig& {
            return engine::Resources::Load<CharacterConfig>(name);
          },
          .initBot = [](Character& bot, const CharacterConfig& config, int index) { bot.Init(config, index); },
          .initBonusBot = [](Character& bot, const CharacterConfig& config, int index,
                             float /*waitStart*/) { bot.Init(config, index); }};
}

}  // namespace game
