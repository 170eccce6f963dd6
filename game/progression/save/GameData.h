#pragma once
// The one persistent record: settings and the player's progress. The defaults are a new record.

#include <string>

#include "game/progression/save/PlayerData.h"
#include "game/progression/save/TypeLanguageEnum.h"

namespace game {

struct GameData {
  std::string Version = "1.0";  // written, not compared when reading
  float SoundValue = 1;         // sound-effect volume, 0 to 1
  float MusicValue = 1;         // music volume, 0 to 1
  bool Vibration = true;        // stored, not used
  game::PlayerData PlayerData;
  TypeLanguageEnum TypeLanguage = TypeLanguageEnum::English;

  bool operator==(const GameData&) const = default;
};

}  // namespace game
