/*
 * Plays an ad network inside the game: a request records the unit as loaded and raises the loaded
 * event before it returns. Showing an interstitial or a video uses up that load, opens the panel
 * and raises the shown event. The panel's buttons raise the closing events later.
 */
#include "game/services/ads/PlaceholderAdProvider.h"

namespace game {
namespace {

// Raises one of the provider's events later, from the panel, if the provider still lives.
template <class Raise>
PlaceholderAdProvider::Action Later(std::weak_ptr<PlaceholderAdProvider> provider, Raise raise) {
  return [provider, raise] {
    if (auto alive = provider.lock()) raise(*alive);
  };
}

}  // namespace

void PlaceholderAdProvider::RequestBanner(const std::string& unitId) {
  _banners.insert(unitId);
  BannerLoaded.Invoke(BannerHeightDp);
}

void PlaceholderAdProvider::RequestInterstitial(const std::string& unitId) {
  _interstitials.insert(unitId);
  InterstitialLoaded.Invoke(unitId);
}

void PlaceholderAdProvider::ShowInterstitial(const std::string& unitId) {
  // One load gives one show: a second call without a new request ends here and raises no event.
  if (_interstitials.erase(unitId) == 0) return;
  auto dismiss = Later(weak_from_this(), [unitId](PlaceholderAdProvider& p) { p.InterstitialDismissed.Invoke(unitId); });
  _openPanel(unitId, dismiss, nullptr, nullptr);
  InterstitialShown.Invoke(unitId);
}

void PlaceholderAdProvider::RequestRewardedVideo(const std::string& unitId) {
  _videos.insert(unitId);
  RewardedVideoLoaded.Invoke(unitId);
}

void PlaceholderAdProvider::ShowRewardedVideo(const std::string& unitId) {
  if (_videos.erase(unitId) == 0) return;
  auto finish = Later(weak_from_this(), [unitId](PlaceholderAdProvider& p) {
    // The reward goes first, since RewardedVideoController takes a close without one for a skip.
    p.RewardedVideoReceivedReward.Invoke(unitId);
    p.RewardedVideoClosed.Invoke(unitId);
  });
  auto skip = Later(weak_from_this(), [unitId](PlaceholderAdProvider& p) { p.RewardedVideoClosed.Invoke(unitId); });
  // A network closes a video that failed to play too; the close loads the next one.
  auto cancel = Later(weak_from_this(), [unitId](PlaceholderAdProvider& p) {
    // The failure takes the caller's handler, so the close that follows reports no skip.
    p.RewardedVideoFailedToPlay.Invoke(unitId, CancelledError);
    p.RewardedVideoClosed.Invoke(unitId);
  });
  _openPanel(unitId, finish, cancel, skip);
  RewardedVideoShown.Invoke(unitId);
}

}  // namespace game
