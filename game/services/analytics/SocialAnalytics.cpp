/*
 * Passes app events to the social provider and activates it at start, directly or after
 * initialising it. Awake must run first, since Start and LogEvent use the provider without a null
 * test.
 */
#include "game/services/analytics/SocialAnalytics.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace game {

void SocialAnalytics::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
  if (!_provider) _provider = std::make_shared<LocalSocialProvider>();
}

void SocialAnalytics::Start() {
  if (_provider->IsInitialized()) return _provider->ActivateApp();
  // LocalSocialProvider reports itself initialised, so it never gets here; with other providers a
  // time scale of 0 stops the game and 1 resumes it.
  _provider->Init([this] { OnInitialized(); }, [](bool shown) { engine::Time::SetTimeScale(shown ? 1.0f : 0.0f); });
}

void SocialAnalytics::OnInitialized() {
  // The callback also comes after a failure, so the state is asked again.
  if (_provider->IsInitialized()) {
    _provider->ActivateApp();
  } else {
    engine::Log::Error("SocialAnalytics: the social service failed to initialise");
  }
}

void SocialAnalytics::LogEvent(const std::string& description, float value,
                               const std::map<std::string, std::string>& dictionary) {
  _provider->LogAppEvent(description, value, dictionary);
}

}  // namespace game
