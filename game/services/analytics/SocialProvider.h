#pragma once
// The face of a social network's app-events service. The built-in LocalSocialProvider is a
// no-op that reports itself initialised: nothing of this game goes to a social network.

#include <functional>
#include <map>
#include <string>

namespace game {

class SocialProvider {
 public:
  virtual ~SocialProvider() = default;
  virtual bool IsInitialized() const = 0;
  // `onInitialized` once ready (or failed); `onCover(shown)` when the service covers the game
  // (shown false) and gives it back (shown true).
  virtual void Init(std::function<void()> onInitialized, std::function<void(bool shown)> onCover) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, float valueToSum, const std::map<std::string, std::string>& parameters) = 0;
};

class LocalSocialProvider final : public SocialProvider {
 public:
  bool IsInitialized() const override { return true; }
  void Init(std::function<void()> onInitialized, std::function<void(bool)> /*onCover*/) override {
    if (onInitialized) onInitialized();
  }
  void ActivateApp() override {}
  void LogAppEvent(const std::string&, float, const std::map<std::string, std::string>&) override {}
};

}  // namespace game
