#pragma once
// The social network's app events: activated when it starts, initialising the service first if
// needed; while the service covers the screen the game's time stands still. Survives scene loads.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/analytics/SocialProvider.h"

namespace game {

class SocialAnalytics final : public engine::Component {
 public:
  void SetProvider(std::shared_ptr<SocialProvider> provider) { _provider = std::move(provider); }
  void LogEvent(const std::string& description, float value, const std::map<std::string, std::string>& dictionary);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnInitialized();

  std::shared_ptr<SocialProvider> _provider;
};

}  // namespace game
