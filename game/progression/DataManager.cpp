#include "game/progression/DataManager.h"

namespace game {

void DataManager::Init(const std::string& profileName, bool /*clearProfileOnStart*/,
                       const DefaultProfile* defaultProfile, const std::string& instanceLanguage) {
  _profileName = profileName;
  _defaultProfile = defaultProfile;
  _language = instanceLanguage;
}

}  // namespace game
