#pragma once
// How the arena builder sets up the bots it creates without knowing the bots' own types: the
// loader of a bot configuration asset by name, and the set-up of a new bot of a normal or a
// bonus level. The defaults read the asset as a plain fighter configuration and call the
// fighter's Init; the bots' code installs its own (its AIConfig, the bonus bot's start delay).

#include <functional>
#include <string>

namespace game {

class Character;
class CharacterConfig;

struct BotSetup {
  // The returned configuration must outlive the level (the resource cache holds it).
  std::function<const CharacterConfig&(const std::string& assetName)> loadConfig;
  std::function<void(Character& bot, const CharacterConfig& config, int index)> initBot;
  std::function<void(Character& bot, const CharacterConfig& config, int index, float waitStart)> initBonusBot;

  static BotSetup Default();
};

}  // namespace game
