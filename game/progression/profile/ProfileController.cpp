/*
 * Gives a fighter index its name and flag. Init fills _indexCountry with 0 to n - 1 and shuffles
 * it; for a rival, GetRandomName and GetRandomCountry both go through OrderPosition and that one
 * order, so name and flag come from the same entry. Index 0 skips the order.
 */
#include "game/progression/profile/ProfileController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "game/core/RandomUtility.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/profile/ProfileConfig.h"

namespace game {
namespace {

constexpr int ShufflePasses = 5;

// Static, because GetRandomCountry returns a reference that must outlive the call.
const FlagSprite& NoFlag() {
  static const FlagSprite none;
  return none;
}

}  // namespace

void ProfileController::Init(const ProfileConfig* config) {
  _profileConfig = config;
  // Cleared before the null check, so an Init without a configuration leaves no old order behind.
  _indexCountry.clear();
  if (!config) {
    engine::Log::Error("ProfileController: no ProfileConfig");
    return;
  }
  _indexCountry.resize(config->CountyInfos().size());
  std::iota(_indexCountry.begin(), _indexCountry.end(), 0);
  for (int pass = 0; pass < ShufflePasses; ++pass) RandomUtility::Shuffle(_indexCountry);
}

int ProfileController::OrderPosition(int index) const {
  const int count = static_cast<int>(_indexCountry.size());
  if (index < count) return std::max(index, 0);
  // With 25 countries, index 60 gives 60 / 25 = 2. An empty order would divide by zero here, so
  // both callers test for it first.
  return index / count % count;
}

std::string ProfileController::GetRandomName(int index) const {
  if (index == 0) return LocalText(_playerName);
  if (_indexCountry.empty()) return {};
  const auto entry = static_cast<size_t>(_indexCountry[OrderPosition(index)]);
  const std::vector<std::string>& names = _profileConfig->NameStrings();
  return entry < names.size() ? LocalText(names[entry]) : std::string();
}

const FlagSprite& ProfileController::GetRandomCountry(int index) const {
  if (!_profileConfig) return NoFlag();
  if (index == 0) {
    const CountryInfo* player = _profileConfig->PlayerCountry();
    return player ? player->CountySprite() : NoFlag();
  }
  if (_indexCountry.empty()) return NoFlag();
  return _profileConfig->CountyInfos()[_indexCountry[OrderPosition(index)]].CountySprite();
}

std::string ProfileController::LocalText(const std::string& key) const {
  return DLocalizationManager::Instance().GetLocalText(key);
}

}  // namespace game
