#pragma once
// The ad network of builds without one: every request loads at once, and an ad is the in-game
// placeholder panel showing the unit id. An interstitial can only be closed; a rewarded video
// can be finished (close), skipped or cancelled (a playback failure). The banner is reported
// loaded at its full height but nothing is drawn: the screens keep its zone clear all the same.
// Create it with std::make_shared: an open panel answers only while the provider lives.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "game/services/ads/AdProvider.h"

namespace game {

class PlaceholderAdProvider final : public AdProvider, public std::enable_shared_from_this<PlaceholderAdProvider> {
 public:
  using Action = std::function<void()>;
  // Opens the panel: message, then the finish, cancel and skip callbacks (absent: no button).
  using OpenPanel = std::function<void(const std::string&, Action, Action, Action)>;

  static constexpr float BannerHeightDp = 50;
  static constexpr const char* CancelledError = "cancelled by the player";

  explicit PlaceholderAdProvider(OpenPanel openPanel) : _openPanel(std::move(openPanel)) {}

  void Initialize() override { Initialized.Invoke(); }
  void LoadAdapters(const AdUnitIds&) override {}
  void RequestBanner(const std::string& unitId) override;
  void ShowBanner(const std::string&) override {}
  void HideBanner(const std::string&) override {}
  bool DestroyBanner(const std::string& unitId) override { return _banners.erase(unitId) > 0; }
  bool HasBanner(const std::string& unitId) const { return _banners.count(unitId) > 0; }
  void RequestInterstitial(const std::string& unitId) override;
  void ShowInterstitial(const std::string& unitId) override;
  void RequestRewardedVideo(const std::string& unitId) override;
  bool IsRewardedVideoReady(const std::string& unitId) const override { return _videos.count(unitId) > 0; }
  void ShowRewardedVideo(const std::string& unitId) override;

 private:
  OpenPanel _openPanel;
  std::set<std::string> _banners, _interstitials, _videos;  // loaded units
};

}  // namespace game
