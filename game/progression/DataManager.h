#pragma once
// The save data: the one persistent record of the player's progress and settings.

#include <string>

#include "game/core/Singleton.h"

namespace game {

struct DefaultProfile;

class DataManager final : public Singleton<DataManager> {
 public:
  void Init(const std::string& profileName, bool clearProfileOnStart, const DefaultProfile* defaultProfile,
            const std::string& instanceLanguage);
  // The saved level index, counting every level from 0.
  int LastLevel() const { return _lastLevel; }
  void LevelUp() { ++_lastLevel; }

 protected:
  void Awake() override { engine::DontDestroyOnLoad(&GetGameObject()); }

 private:
  std::string _profileName;
  const DefaultProfile* _defaultProfile = nullptr;
  std::string _language;
  int _lastLevel = 0;
};

}  // namespace game
